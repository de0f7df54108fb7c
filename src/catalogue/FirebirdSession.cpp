#include "FirebirdSession.h"

#include "EKXException.h"

#include "EUIBError.h"
#include "FirebirdClient.h"
#include "FirebirdValues.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <limits>

namespace {

// Field types of the engine's system tables (RDB$FIELDS.RDB$FIELD_TYPE).
namespace FieldType {
constexpr int SmallInt = 7;
constexpr int Integer = 8;
constexpr int Float = 10;
constexpr int Date = 12;
constexpr int Time = 13;
constexpr int Char = 14;
constexpr int BigInt = 16;
constexpr int Double = 27;
constexpr int Timestamp = 35;
constexpr int VarChar = 37;
constexpr int Blob = 261;
}

// Column types as the driver reports them (the client's SQL types, without the null flag).
constexpr int kSqlBlob = 520;

QAtomicInt connectionCounter;

QString valueText(const QVariant &value)
{
    if (value.isNull())
        return QString();
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return FirebirdValues::strNumber(value.toDouble());
    case QMetaType::QDateTime:
        return FirebirdValues::strNumber(FirebirdValues::dayNumber(value.toDateTime()));
    case QMetaType::QDate:
        return FirebirdValues::strNumber(FirebirdValues::dayNumber(QDateTime(value.toDate(), QTime(0, 0))));
    case QMetaType::QTime:
        return FirebirdValues::strNumber(double(value.toTime().msecsSinceStartOfDay()) / 86400000.0);
    default:
        return value.toString();
    }
}

// The record describes the result's columns, the same for every row; the driver answers it with a catalogue
// query for each NUMERIC column, so it is read once per result, not once per row.
FirebirdRow rowOf(const QSqlQuery &query, const QSqlRecord &record)
{
    FirebirdRow row;
    row.reserve(record.count());
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        const QVariant value = query.value(i);
        FirebirdField out;
        out.name = field.name();
        if ((field.typeID() & ~1) == kSqlBlob) {
            out.blob = value.metaType().id() == QMetaType::QString ? value.toString().toUtf8() : value.toByteArray();
        } else if (field.precision() > 0 && !value.isNull() &&
                   (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::QString)) {
            // NUMERIC and DECIMAL columns: the driver hands them over as binary floating point; rounded to
            // the column's scale they read exactly as stored.
            out.value = FirebirdValues::strDecimal(QString::number(value.toDouble(), 'f', field.precision()));
        } else {
            out.value = valueText(value);
        }
        row.append(out);
    }
    return row;
}

// Why a value text cannot go into its parameter; callProcedure names the procedure and parameter.
struct ValueRefused
{
    QString reason;
};

// An empty text is no value and stays 0, as it always has; anything else must be a finite number.
double numberOf(const QString &text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    double value = 0;
    if (!FirebirdValues::bParseNumber(text, value))
        throw ValueRefused{QStringLiteral("keine Zahl")};
    if (!std::isfinite(value))
        throw ValueRefused{QStringLiteral("keine endliche Zahl")};
    return value;
}

// A whole number within [low, high]; a text with decimals is refused rather than cut.
qint64 integerOf(const QString &text, qint64 low, qint64 high)
{
    if (text.trimmed().isEmpty())
        return 0;
    qint64 value = 0;
    if (!FirebirdValues::bParseInteger(text, value))
        throw ValueRefused{QStringLiteral("keine ganze Zahl")};
    if (value < low || value > high)
        throw ValueRefused{QStringLiteral("außerhalb des Wertebereichs %1 bis %2").arg(low).arg(high)};
    return value;
}

// A scaled (NUMERIC/DECIMAL) value must fit its column once multiplied out: beyond that the driver wraps.
double scaledOf(const QString &text, int scale, double limit)
{
    const double value = numberOf(text);
    if (std::fabs(value) * std::pow(10.0, -scale) >= limit)
        throw ValueRefused{QStringLiteral("zu groß für die Spalte")};
    return value;
}

// A day number the database's calendar holds (years 1 to 9999).
QDateTime timestampOf(const QString &text)
{
    const double days = numberOf(text);
    constexpr double kFirstDay = -693593.0;   // 1 January 0001
    constexpr double kLastDay = 2958466.0;    // after 31 December 9999
    if (days < kFirstDay || days >= kLastDay)
        throw ValueRefused{QStringLiteral("kein darstellbarer Zeitpunkt")};
    return FirebirdValues::dateTimeFromDayNumber(days);
}

}

FirebirdSession::FirebirdSession()
    : m_connectionName(QStringLiteral("kx_firebird_%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

FirebirdSession::~FirebirdSession()
{
    try {
        pClose();
    } catch (...) {
        logSwallowedError("FirebirdSession::~FirebirdSession");
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

void FirebirdSession::pOpen(const QString &databaseName, const QString &userName, const QString &password)
{
    FirebirdClient::pKeepEngineOnSignals();
    if (!FirebirdClient::bIsServerName(databaseName))
        FirebirdClient::strPrepareEmbedded();
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
                          ? QSqlDatabase::database(m_connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
    if (!db.isValid())
        throw EUIBError(QStringLiteral("Der Datenbanktreiber QIBASE ist nicht verfügbar."), 0, 0);
    db.setDatabaseName(databaseName);
    db.setUserName(userName);
    db.setPassword(password);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!db.open()) {
        const QSqlError error = db.lastError();
        // The driver reports the SQL code only; attaching once more through the client gives the engine's
        // own code as well, which tells a file held by another process from other failures.
        FirebirdClient::pProbeAttach(databaseName, userName, password);
        raise(error, QString());
    }
    m_inTransaction = false;
    m_procedures.clear();
}

void FirebirdSession::pClose()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (m_inTransaction && db.isOpen())
        db.rollback();
    m_inTransaction = false;
    db.close();
}

bool FirebirdSession::bIsOpen() const
{
    return QSqlDatabase::contains(m_connectionName) && QSqlDatabase::database(m_connectionName, false).isOpen();
}

void FirebirdSession::pStartTransaction()
{
    if (m_inTransaction)
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.transaction())
        raise(db.lastError(), QStringLiteral("START TRANSACTION"));
    m_inTransaction = true;
}

void FirebirdSession::pCommit()
{
    if (!m_inTransaction)
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    m_inTransaction = false;
    if (!db.commit())
        raise(db.lastError(), QStringLiteral("COMMIT"));
}

void FirebirdSession::pRollback()
{
    if (!m_inTransaction)
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    m_inTransaction = false;
    db.rollback();
}

void FirebirdSession::pRestartTransaction()
{
    pCommit();
    pStartTransaction();
}

QList<FirebirdRow> FirebirdSession::readRows(const QString &sql, const QVariantList &parameters, int maxRows)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    run(query, sql, parameters);
    QList<FirebirdRow> rows;
    QSqlRecord record;
    while ((maxRows < 0 || rows.size() < maxRows) && query.next()) {
        if (rows.isEmpty())
            record = query.record();
        rows.append(rowOf(query, record));
    }
    // A selectable procedure fails while its rows are fetched (an update conflict with another user, for
    // one): the driver then ends the rows early, and only its error tells that from an empty result.
    if (query.lastError().isValid())
        raise(query.lastError(), sql);
    query.finish();
    return rows;
}

void FirebirdSession::execute(const QString &sql, const QVariantList &parameters)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    run(query, sql, parameters);
    query.finish();
}

void FirebirdSession::run(QSqlQuery &query, const QString &sql, const QVariantList &parameters) const
{
    // Without parameters the text goes to the engine as it is: Qt's placeholder parsing would take the
    // ":name" variables of procedure bodies for placeholders of its own.
    if (parameters.isEmpty()) {
        if (!query.exec(sql))
            raise(query.lastError(), sql);
        return;
    }
    if (!query.prepare(sql))
        raise(query.lastError(), sql);
    for (const QVariant &parameter : parameters)
        query.addBindValue(parameter);
    if (!query.exec())
        raise(query.lastError(), sql);
}

bool FirebirdSession::bIsIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return identifier.match(name).hasMatch();
}

bool FirebirdSession::bHasProcedure(const QString &procedureName)
{
    const QList<FirebirdRow> rows =
        readRows(QStringLiteral("SELECT 1 FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = ? AND RDB$PACKAGE_NAME IS NULL"),
                 {procedureName.toUpper()}, 1);
    return !rows.isEmpty();
}

const FirebirdSession::ProcedureInfo &FirebirdSession::procedureInfo(const QString &upperName)
{
    auto found = m_procedures.constFind(upperName);
    if (found != m_procedures.constEnd())
        return *found;
    if (!bHasProcedure(upperName))
        throw EUIBError(QStringLiteral("Die gespeicherte Prozedur %1 ist nicht vorhanden.").arg(upperName), -204, 0);
    const QList<FirebirdRow> rows = readRows(
        QStringLiteral("SELECT TRIM(p.RDB$PARAMETER_NAME), p.RDB$PARAMETER_TYPE, f.RDB$FIELD_TYPE, "
                       "COALESCE(f.RDB$FIELD_SUB_TYPE, 0), COALESCE(f.RDB$FIELD_SCALE, 0) "
                       "FROM RDB$PROCEDURE_PARAMETERS p JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = p.RDB$FIELD_SOURCE "
                       "WHERE p.RDB$PROCEDURE_NAME = ? AND p.RDB$PACKAGE_NAME IS NULL "
                       "ORDER BY p.RDB$PARAMETER_TYPE, p.RDB$PARAMETER_NUMBER"),
        {upperName});
    ProcedureInfo info;
    for (const FirebirdRow &row : rows) {
        if (row.value(1).value.toInt() != 0) {
            info.hasOutputs = true;
            continue;
        }
        Parameter parameter;
        parameter.name = row.value(0).value;
        parameter.fieldType = row.value(2).value.toInt();
        parameter.subType = row.value(3).value.toInt();
        parameter.scale = row.value(4).value.toInt();
        info.inputs.append(parameter);
    }
    return *m_procedures.insert(upperName, info);
}

QVariant FirebirdSession::parameterValue(const Parameter &parameter, const ProcedureArgument &argument)
{
    const QString &text = argument.value;
    const bool scaled = parameter.scale < 0;
    switch (parameter.fieldType) {
    case FieldType::SmallInt:
        if (scaled)
            return scaledOf(text, parameter.scale, 32768.0);
        return QVariant::fromValue(qint16(integerOf(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max())));
    case FieldType::Integer:
        if (scaled)
            return scaledOf(text, parameter.scale, 2147483648.0);
        return QVariant::fromValue(qint32(integerOf(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())));
    case FieldType::BigInt:
        if (scaled)
            return scaledOf(text, parameter.scale, 9223372036854775808.0);
        return QVariant::fromValue(integerOf(text, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()));
    case FieldType::Float:
    case FieldType::Double:
        return numberOf(text);
    case FieldType::Char:
    case FieldType::VarChar:
        return text;
    case FieldType::Date:
        return timestampOf(text).date();
    case FieldType::Time:
        return timestampOf(text).time();
    case FieldType::Timestamp:
        return timestampOf(text);
    case FieldType::Blob: {
        // The attached bytes first; a value text, when there is one, replaces them.
        if (!text.isEmpty())
            return text.toUtf8();
        if (argument.blob)
            return *argument.blob;
        return QVariant(QMetaType::fromType<QByteArray>());
    }
    default:
        return QVariant();
    }
}

FirebirdRow FirebirdSession::callProcedure(const QString &procedureName, const QList<ProcedureArgument> &arguments)
{
    if (!bIsIdentifier(procedureName))
        throw EUIBError(QStringLiteral("Ungültiger Prozedurname: %1").arg(procedureName), -104, 0);
    const QString upperName = procedureName.toUpper();
    const ProcedureInfo info = procedureInfo(upperName);

    QHash<QString, const ProcedureArgument *> byName;
    for (const ProcedureArgument &argument : arguments) {
        const QString key = argument.name.toUpper();
        if (!byName.contains(key))
            byName.insert(key, &argument);
    }

    QStringList marks;
    QVariantList values;
    for (const Parameter &parameter : info.inputs) {
        marks << QStringLiteral("?");
        const ProcedureArgument *argument = byName.value(parameter.name.toUpper());
        try {
            values << (argument ? parameterValue(parameter, *argument) : QVariant());
        } catch (const ValueRefused &refused) {
            // Never a silent 0 or a wrapped number in the database: the caller hears which value it was.
            throw EUIBError(QStringLiteral("Prozedur %1, Parameter %2: der Wert \"%3\" ist ungültig (%4).")
                                .arg(upperName, parameter.name, argument->value.left(100), refused.reason),
                            -413, 335544334);
        }
    }
    QString sql = (info.hasOutputs ? QStringLiteral("SELECT * FROM ") : QStringLiteral("EXECUTE PROCEDURE ")) + upperName;
    if (!marks.isEmpty())
        sql += QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');

    if (!info.hasOutputs) {
        execute(sql, values);
        return {};
    }
    const QList<FirebirdRow> rows = readRows(sql, values, 1);
    return rows.isEmpty() ? FirebirdRow() : rows.first();
}

void FirebirdSession::raise(const QSqlError &error, const QString &sql) const
{
    QString message = error.databaseText();
    if (message.isEmpty())
        message = error.text();
    if (!error.driverText().isEmpty() && !message.contains(error.driverText()))
        message = error.driverText() + QLatin1Char('\n') + message;
    bool ok = false;
    const int sqlCode = error.nativeErrorCode().toInt(&ok);
    Q_UNUSED(sql);
    throw EUIBError(message, ok ? sqlCode : 0, 0);
}
