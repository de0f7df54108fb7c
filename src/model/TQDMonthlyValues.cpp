#include "TQDMonthlyValues.h"

#include "NameValueCodec.h"

namespace {

// Fields of a delimited text: ";" and blanks separate, double quotes group (a doubled quote is a quote).
QStringList delimitedFields(const QString &text)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    bool pending = false;     // the field has begun (text or quotes)
    bool afterBlank = false;  // the last field was ended by a blank, so a ";" right after it ends nothing
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                field += text.at(++i);
            else
                quoted = false;
        } else if (c == QLatin1Char(';')) {
            if (pending || !afterBlank)
                fields.append(field);
            field.clear();
            pending = afterBlank = false;
        } else if (c.isSpace()) {
            if (pending) {
                fields.append(field);
                field.clear();
                pending = false;
                afterBlank = true;
            }
        } else {
            if (c == QLatin1Char('"'))
                quoted = true;
            else
                field += c;
            pending = true;
            afterBlank = false;
        }
    }
    if (pending)
        fields.append(field);
    return fields;
}

// A number written with a decimal comma or point; where both occur, the last one is the decimal separator
// and the other groups thousands (texts written by older builds in the process's number format). Read
// exactly, rounded like every other number text of the program.
bool parseNumber(QString field, TKXCurrency &value)
{
    field = field.trimmed();
    const qsizetype comma = field.lastIndexOf(QLatin1Char(','));
    const qsizetype point = field.lastIndexOf(QLatin1Char('.'));
    if (comma >= 0 && point >= 0) {
        const QChar grouping = comma > point ? QLatin1Char('.') : QLatin1Char(',');
        field.remove(grouping);
    }
    field.replace(QLatin1Char('.'), QLatin1Char(','));
    qint64 raw = 0;
    if (!NameValueCodec::bParseFixed(field, raw))
        return false;
    value = TKXCurrency::fromRaw(raw);
    return true;
}

} // namespace

TQDMonthlyValues::TQDMonthlyValues(QObject *owner) : TQDObject(owner) {}

TKXCurrency TQDMonthlyValues::GetByIndex(int index) const
{
    return m_months.get(index);
}

void TQDMonthlyValues::SetByIndex(int index, TKXCurrency value)
{
    if (m_months.set(index, value))
        pChanged();
}

QString TQDMonthlyValues::strGetDelimitedText() const
{
    QStringList fields;
    for (const TKXCurrency &month : m_months.values)
        fields.append(NameValueCodec::strFormatFixed(month.raw(), 2));
    return fields.join(QLatin1Char(';'));
}

void TQDMonthlyValues::pSetDelimitedText(const QString &text)
{
    const QStringList fields = delimitedFields(text);
    for (int i = 0; i < 12; ++i) {
        TKXCurrency value;
        m_months.values[i] = i < fields.size() && parseNumber(fields.at(i), value) ? value : TKXCurrency();
    }
}

void TQDMonthlyValues::pChanged()
{
    TQDObject::pChanged();
    if (TKXDBObject *parent = oParent())
        parent->pChanged();
}

#include "moc_TQDMonthlyValues.cpp"
