#pragma once

#include "NameValueCodec.h"
#include "TKXCurrency.h"

#include <QLocale>
#include <QString>

// Numbers as the navigation captions show them, with the decimal comma whatever the locale.
namespace SummaryFormat {

// At most one decimal, none when it is 0 ("0.#"): 600 gives "600", 2.25 gives "2,3".
inline QString strOneDecimal(double value)
{
    QString text = NameValueCodec::strFormatDecimals(value, 1);
    if (text.endsWith(QLatin1String(",0")))
        text.chop(2);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}
inline QString strOneDecimal(const TKXCurrency &value) { return strOneDecimal(value.toDouble()); }

// The shortest text of the value with up to 15 significant digits.
inline QString strGeneral(double value)
{
    return NameValueCodec::strFormatNotation(value, NameValueCodec::Notation::General);
}

// Two decimals with thousands separators ("1.234,50").
inline QString strNumber2(double value) { return QLocale(QLocale::German).toString(value, 'f', 2); }

} // namespace SummaryFormat
