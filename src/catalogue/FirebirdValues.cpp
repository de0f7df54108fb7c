#include "FirebirdValues.h"

#include "NameValueCodec.h"

#include <QLocale>
#include <QTimeZone>

#include <cmath>

namespace {
const QDate kDayZero(1899, 12, 30);
constexpr double kMillisecondsPerDay = 86400000.0;
}

namespace FirebirdValues {

QString strNumber(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");   // also for -0
    return NameValueCodec::strFormatNotation(value, NameValueCodec::Notation::General);
}

QString strDecimal(const QString &pointText)
{
    QString text = pointText.trimmed();
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        else
            text[point] = QLatin1Char(',');
    }
    if (text == QLatin1String("-0") || text.isEmpty())
        return QStringLiteral("0");
    return text;
}

bool bParseNumber(const QString &text, double &value)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char('.')))
        return false;
    QString pointText = trimmed;
    pointText.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double parsed = QLocale::c().toDouble(pointText, &ok);
    if (ok)
        value = parsed;
    return ok;
}

bool bParseInteger(const QString &text, qint64 &value)
{
    bool ok = false;
    const qint64 parsed = text.trimmed().toLongLong(&ok);
    if (ok)
        value = parsed;
    return ok;
}

double dayNumber(const QDateTime &value)
{
    const QDate date = value.date();
    return double(kDayZero.daysTo(date)) + double(value.time().msecsSinceStartOfDay()) / kMillisecondsPerDay;
}

QDateTime dateTimeFromDayNumber(double days)
{
    const double whole = std::floor(days);
    const QDate date = kDayZero.addDays(qint64(whole));
    const int msecs = int(std::llround((days - whole) * kMillisecondsPerDay));
    return QDateTime(date, QTime(0, 0)).addMSecs(msecs);
}

}
