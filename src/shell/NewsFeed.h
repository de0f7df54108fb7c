#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class QByteArray;

// One entry of the maker's news feed.
struct NewsItem
{
    QString title;
    QString description;
    QString link;
    QString firstCategory;
    QDateTime published;
};

// Reading the news feed: RSS 2.0 (publication date as RFC 2822) or Atom ("published", else "updated").
// A document with a document type declaration is refused, so no entity of the feed's choosing is expanded.
namespace NewsFeed {

// The feed's entries in document order; nothing when the text is no well-formed RSS or Atom feed.
std::optional<QList<NewsItem>> parse(const QByteArray &document);

// Entries published less than maxAgeDays whole days before now (entries without a date are left out).
QList<NewsItem> recent(const QList<NewsItem> &items, const QDateTime &now, int maxAgeDays = 120);

// A description as shown: every "<br />" (in any case, also "<br>" and "<br/>") becomes a line break.
QString strDisplayText(const QString &description);

} // namespace NewsFeed
