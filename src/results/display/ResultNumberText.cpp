#include "ResultNumberText.h"

#include <QLocale>
#include <QRegularExpression>

QString ResultNumberText::strGrouped(double value, int decimals)
{
    static const QLocale german(QLocale::German, QLocale::Germany);
    QString text = german.toString(value, 'f', decimals);
    // A value rounded to nothing shows no minus sign.
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).remove(QRegularExpression(QStringLiteral("[0.,]"))).isEmpty())
        text.remove(0, 1);
    return text;
}
