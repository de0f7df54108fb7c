#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// One column of a result row as the master database hands it on: the column's name as the result gives it
// (its alias), its value as text (numbers with the decimal comma, points in time as day numbers, empty for
// null), or, for a BLOB column, its bytes instead of a text.
struct FirebirdField
{
    QString name;
    QString value;
    std::optional<QByteArray> blob;
};
using FirebirdRow = QList<FirebirdField>;

// An input value for a stored procedure, matched to the procedure's parameters by name without regard to
// case (the engine keeps unquoted names in upper case, the objects' properties are mixed case).
struct ProcedureArgument
{
    QString name;
    QString value;
    std::optional<QByteArray> blob;
};

// The connection to one Firebird database through Qt's QIBASE driver, with one explicit transaction at a
// time. Every statement takes its values as bound parameters; only identifiers are ever part of SQL text,
// and those are checked first. Failures raise EUIBError.
class FirebirdSession
{
public:
    FirebirdSession();
    ~FirebirdSession();
    FirebirdSession(const FirebirdSession &) = delete;
    FirebirdSession &operator=(const FirebirdSession &) = delete;

    void pOpen(const QString &databaseName, const QString &userName, const QString &password);
    // Rolls an open transaction back and closes the connection; nothing when closed.
    void pClose();
    bool bIsOpen() const;

    // Commits an active transaction and starts a new one.
    void pRestartTransaction();
    void pStartTransaction();
    void pCommit();
    void pRollback();
    bool bInTransaction() const { return m_inTransaction; }

    // Rows of a query; at most maxRows when that is not negative.
    QList<FirebirdRow> readRows(const QString &sql, const QVariantList &parameters = {}, int maxRows = -1);
    void execute(const QString &sql, const QVariantList &parameters = {});
    // Calls a stored procedure with the arguments bound to its input parameters by name; the selectable
    // form when it has output parameters. Answers its first result row (empty when it returns none).
    FirebirdRow callProcedure(const QString &procedureName, const QList<ProcedureArgument> &arguments);

    // Forgets the parameter lists read so far (after the schema changed).
    void pForgetProcedures() { m_procedures.clear(); }

    // Whether a procedure of that name exists; the name is compared as the engine stores unquoted names.
    bool bHasProcedure(const QString &procedureName);

    // Identifiers that may be put into SQL text: letters, digits, "_" and "$", starting with a letter.
    static bool bIsIdentifier(const QString &name);

private:
    struct Parameter
    {
        QString name;
        int fieldType = 0;
        int subType = 0;
        int scale = 0;
    };
    struct ProcedureInfo
    {
        QList<Parameter> inputs;
        bool hasOutputs = false;
    };

    const ProcedureInfo &procedureInfo(const QString &upperName);
    static QVariant parameterValue(const Parameter &parameter, const ProcedureArgument &argument);
    void run(class QSqlQuery &query, const QString &sql, const QVariantList &parameters) const;
    [[noreturn]] void raise(const class QSqlError &error, const QString &sql) const;

    QString m_connectionName;
    bool m_inTransaction = false;
    QHash<QString, ProcedureInfo> m_procedures;
};
