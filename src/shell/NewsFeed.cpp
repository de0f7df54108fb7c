#include "NewsFeed.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace NewsFeed {

namespace {

QDateTime dateFromRfc2822(const QString &text)
{
    return QDateTime::fromString(text.trimmed(), Qt::RFC2822Date);
}

QDateTime dateFromIso(const QString &text)
{
    QDateTime date = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!date.isValid())
        date = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    return date;
}

// The text of the current element with the text of any markup inside it; a line break written as an element
// (XHTML in the feed) stays one. The reader ends on the element's end.
QString readText(QXmlStreamReader &xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name().compare(QLatin1String("br"), Qt::CaseInsensitive) == 0)
                text += QLatin1String("<br />");
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text.trimmed();
}

// Reads one <item> (RSS) or <entry> (Atom); the reader stands on its start element.
NewsItem readEntry(QXmlStreamReader &xml, bool atom)
{
    NewsItem item;
    QDateTime updated;
    // Every branch reads its element to the end, so the next start element is the entry's next child.
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (name == QLatin1String("title")) {
            item.title = readText(xml);
        } else if (name == QLatin1String("link")) {
            if (atom) {
                const QString rel = xml.attributes().value(QLatin1String("rel")).toString();
                if (item.link.isEmpty() && (rel.isEmpty() || rel == QLatin1String("alternate")))
                    item.link = xml.attributes().value(QLatin1String("href")).toString();
                xml.skipCurrentElement();
            } else {
                item.link = readText(xml);
            }
        } else if (name == QLatin1String("description") || name == QLatin1String("content")
                   || (name == QLatin1String("summary") && item.description.isEmpty())) {
            item.description = readText(xml);
        } else if (name == QLatin1String("category")) {
            const QString category = atom ? xml.attributes().value(QLatin1String("term")).toString()
                                          : readText(xml);
            if (atom)
                xml.skipCurrentElement();
            if (item.firstCategory.isEmpty())
                item.firstCategory = category;
        } else if (name == QLatin1String("pubDate")) {
            item.published = dateFromRfc2822(readText(xml));
        } else if (name == QLatin1String("published")) {
            item.published = dateFromIso(readText(xml));
        } else if (name == QLatin1String("updated")) {
            updated = dateFromIso(readText(xml));
        } else {
            xml.skipCurrentElement();
        }
    }
    if (!item.published.isValid())
        item.published = updated;
    return item;
}

} // namespace

std::optional<QList<NewsItem>> parse(const QByteArray &document)
{
    QXmlStreamReader xml(document);
    QList<NewsItem> items;
    bool feed = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A feed needs no document type; one that brings its own entities is not read at all.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return std::nullopt;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("rss") || name == QLatin1String("feed"))
            feed = true;
        else if (feed && name == QLatin1String("item"))
            items.append(readEntry(xml, false));
        else if (feed && name == QLatin1String("entry"))
            items.append(readEntry(xml, true));
    }
    if (xml.hasError() || !feed)
        return std::nullopt;
    return items;
}

QList<NewsItem> recent(const QList<NewsItem> &items, const QDateTime &now, int maxAgeDays)
{
    QList<NewsItem> result;
    for (const NewsItem &item : items) {
        if (!item.published.isValid())
            continue;
        const qint64 wholeDays = item.published.secsTo(now) / (24 * 60 * 60);
        if (wholeDays < maxAgeDays)
            result.append(item);
    }
    return result;
}

QString strDisplayText(const QString &description)
{
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    QString text = description;
    return text.replace(lineBreak, QStringLiteral("\n"));
}

} // namespace NewsFeed
