// The start page's news: a feed served on 127.0.0.1, read through the page's own network access, an injected
// clock for the age of the entries.
#include "IniFile.h"
#include "NewsFeed.h"
#include "TFrameWelcome.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

// All ages in these tests are counted back from this fixed noon in UTC, and the page gets the same
// instant through SetClock, so the results do not depend on the day or time zone of the run.
const QDateTime kNow(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

QString rfc2822(const QDateTime &date)
{
    return date.toString(Qt::RFC2822Date);
}

// Answers every request with the same document and counts the requests.
class FeedServer
{
public:
    // No port is given to listen, so the system picks a free one and url() reads it back. The
    // server lives in the test's own thread: it answers only while an event loop runs, as in
    // load().
    FeedServer()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // One newConnection signal may stand for several waiting connections, so the loop
            // takes them until none is left.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request can arrive in pieces. They are gathered until the blank line that
                    // ends the HTTP header; only then is the request counted and answered.
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    ++m_requests;
                    m_request.clear();
                    // The body is taken when the answer is written, so serve() has to be called
                    // before the page starts reading. Content-Length counts the bytes of the UTF-8
                    // body, not its characters.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nConnection: close\r\n"
                                  "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
                    // Closing waits until the written bytes are sent, so the answer is not cut
                    // short.
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    void serve(const QByteArray &body) { m_body = body; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/feeds/posts/default").arg(m_server.serverPort()); }
    int requests() const { return m_requests; }

private:
    QTcpServer m_server;
    QByteArray m_body;
    QByteArray m_request;
    int m_requests = 0;
};

// Counts what the page asks of the network.
class CountingNetwork : public QNetworkAccessManager
{
public:
    int requests = 0;

protected:
    // Each request of the manager passes through here. Counting comes before the base call, so an
    // attempt on a port where nobody listens counts too, though FeedServer never sees it.
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        ++requests;
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

// The texts go into the XML as they are: markup in a description must already be escaped by the
// caller, such as &lt;BR /&gt;. An empty link or category leaves its element out altogether.
QByteArray rssItem(const QString &title, const QDateTime &published, const QString &description,
                   const QString &category = {}, const QString &link = QStringLiteral("https://news.example/1"))
{
    QString item = QStringLiteral("<item><title>%1</title>").arg(title);
    if (!link.isEmpty())
        item += QStringLiteral("<link>%1</link>").arg(link);
    if (!category.isEmpty())
        item += QStringLiteral("<category>%1</category>").arg(category);
    // Both values are filled in by one arg call, so a percent sign in the description is not taken
    // for the place of the date.
    item += QStringLiteral("<description>%1</description><pubDate>%2</pubDate></item>").arg(description, rfc2822(published));
    return item.toUtf8();
}

QByteArray rss(const QByteArray &items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel><title>News</title>" + items
        + "</channel></rss>";
}

class StartPageNews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_settings = m_dir.filePath("Kaltrex18599.ini");
        m_page = std::make_unique<TFrameWelcome>(nullptr);
        // The settings file, clock and network are set before the first pLoadNews, which keeps the
        // user's own settings and the real time out of the test.
        m_page->SetSettingsFileName(m_settings);
        m_page->SetClock([] { return kNow; });
        m_page->SetNetworkAccess(&m_network);
        m_page->resize(900, 600);
    }

    // Can be called again within a test: the address has to be in the file before the next
    // pLoadNews. A failed ASSERT here leaves only this helper, not the calling test.
    void configure(const QString &address)
    {
        IniFile ini(m_settings);
        ini.pWriteString("News", "Feed", address);
        ASSERT_TRUE(ini.bUpdateFile());
    }

    // Starts reading and waits until the page says it is done (at most five seconds).
    bool load()
    {
        QEventLoop loop;
        bool done = false;
        const auto connection = QObject::connect(m_page.get(), &TFrameWelcome::newsLoaded, &loop, [&] {
            done = true;
            loop.quit();
        });
        // The loop is the timer's context, so a timer still running when load() returns goes with
        // the loop.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        m_page->pLoadNews();
        // The page may report newsLoaded from within pLoadNews, as it can when there is nothing to
        // fetch. A quit before exec has no effect, so entering the loop then would wait the full
        // five seconds.
        if (!done)
            loop.exec();
        QObject::disconnect(connection);
        return done;
    }

    QTreeWidget *tree() const { return m_page->findChild<QTreeWidget *>("VirtualStringTree_RSS"); }
    QStringList titles() const
    {
        QStringList result;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            result.append(tree()->topLevelItem(i)->text(1));
        return result;
    }
    // The welcome state is one selected top item with an empty title and the welcome text as its
    // only child.
    void expectWelcomeItem() const
    {
        ASSERT_EQ(tree()->topLevelItemCount(), 1);
        QTreeWidgetItem *item = tree()->topLevelItem(0);
        EXPECT_EQ(item->text(1), QString());
        ASSERT_EQ(item->childCount(), 1);
        EXPECT_EQ(item->child(0)->text(1), TFrameWelcome::kWelcomeText);
        EXPECT_EQ(tree()->currentItem(), item);
    }

    QTemporaryDir m_dir;
    QString m_settings;
    CountingNetwork m_network;
    FeedServer m_server;
    // Declared last and so destroyed first: the page goes before the network object it was given a
    // pointer to.
    std::unique_ptr<TFrameWelcome> m_page;
};

TEST(NewsFeed, OnlyEntriesLessThan120WholeDaysOldCount)
{
    const struct
    {
        // The limit is counted in whole days: 120 * 86400 - 1 = 10367999 seconds are still 119
        // days and shown, one second more makes 120 and the entry drops out.
        qint64 ageSeconds;
        bool shown;
    } cases[] = {
        {0, true},
        {119LL * 86400, true},
        {120LL * 86400 - 1, true},   // 119 whole days and a little
        {120LL * 86400, false},
        {200LL * 86400, false},
    };
    for (const auto &c : cases) {
        NewsItem item;
        item.title = QStringLiteral("t");
        item.published = kNow.addSecs(-c.ageSeconds);
        EXPECT_EQ(NewsFeed::recent({item}, kNow).size(), c.shown ? 1 : 0) << c.ageSeconds;
    }
    // An entry without a date has no age and is left out, not taken for new.
    NewsItem undated;
    EXPECT_TRUE(NewsFeed::recent({undated}, kNow).isEmpty());
}

TEST(NewsFeed, RefusesDocumentTypesAndTextsThatAreNoFeed)
{
    const QByteArray entities = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY big \"xxxxxxxx\">]>"
                                "<rss><channel><item><title>&big;</title></item></channel></rss>";
    const QByteArray external = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY f SYSTEM \"file:///etc/passwd\">]>"
                                "<rss><channel><item><title>&f;</title></item></channel></rss>";
    // Besides the two document types, the list holds XML that breaks off, well-formed XML that is
    // no feed, and an empty document. Each must give no value, which differs from a feed without
    // entries.
    for (const QByteArray &document : {entities, external, QByteArray("<rss><channel><item>"),
                                       QByteArray("<html><body>Not found</body></html>"), QByteArray()})
        EXPECT_FALSE(NewsFeed::parse(document).has_value()) << document.constData();
    EXPECT_EQ(NewsFeed::strDisplayText("a<br />b<BR />c<Br/>d"), "a\nb\nc\nd");
}

TEST_F(StartPageNews, RssItemsYoungerThan120DaysAreShownWithTheirTextAndDate)
{
    // The items lie on both sides of the limit, 119 and 120 days. Their dates are not in order, so
    // the expected titles also show that the feed's order is kept.
    m_server.serve(rss(rssItem("Neue Version", kNow.addDays(-119), "Erste Zeile&lt;BR /&gt;zweite Zeile &lt;b&gt;fett&lt;/b&gt;")
                       + rssItem("Zu alt", kNow.addDays(-120), "alt")
                       + rssItem("Wichtig", kNow.addDays(-3), "Text", "Update")
                       + rssItem("Ohne Link", kNow.addDays(-4), "Text", {}, {})));
    configure(m_server.url());
    ASSERT_TRUE(load());
    EXPECT_EQ(m_server.requests(), 1);
    EXPECT_EQ(titles(), (QStringList{"Neue Version", "Wichtig", "Ohne Link"}));

    QTreeWidgetItem *first = tree()->topLevelItem(0);
    // The feed's date is in UTC, but the page shows local time, so the expected text is converted
    // as well.
    EXPECT_EQ(first->text(2), kNow.addDays(-119).toLocalTime().toString("dd.MM.yyyy HH:mm"));
    EXPECT_TRUE(first->isExpanded());
    EXPECT_FALSE(first->icon(1).isNull());
    ASSERT_EQ(first->childCount(), 1);
    // The line break becomes one; other markup stays text and is never interpreted.
    EXPECT_EQ(first->child(0)->text(1), "Erste Zeile\nzweite Zeile <b>fett</b>");
    EXPECT_EQ(first->child(0)->text(2), QString());
    // The row must be taller than one line of text, or the second line of the description would be
    // hidden.
    EXPECT_GT(first->child(0)->sizeHint(1).height(), QFontMetrics(tree()->font()).height());
    EXPECT_EQ(tree()->currentItem(), first);
    EXPECT_TRUE(first->isSelected());

    // A link makes the title bold, and blue by default; the category "Update" turns it red. The
    // third item has no link and stays plain.
    EXPECT_TRUE(first->font(1).bold());
    EXPECT_EQ(first->foreground(1).color(), QColor(Qt::blue));
    EXPECT_EQ(tree()->topLevelItem(1)->foreground(1).color(), QColor(Qt::red));
    EXPECT_FALSE(tree()->topLevelItem(2)->font(1).bold());
}

TEST_F(StartPageNews, AtomEntriesCountByPublishedElseUpdated)
{
    const auto iso = [](const QDateTime &d) { return d.toString(Qt::ISODate); };
    // %1 is 10 days old, %2 one day, %3 130 days. The first entry stays despite its old update,
    // the second has only its update to go by, and the third drops out although it was updated
    // yesterday: published wins where present.
    m_server.serve(QStringLiteral(
        "<?xml version=\"1.0\"?><feed xmlns=\"http://www.w3.org/2005/Atom\"><title>News</title>"
        "<entry><title>Veröffentlicht</title><link rel=\"alternate\" href=\"https://news.example/a\"/>"
        "<published>%1</published><updated>%3</updated><content type=\"html\">A&lt;br /&gt;B</content></entry>"
        "<entry><title>Nur geändert</title><updated>%2</updated><summary>S<br/>T</summary></entry>"
        "<entry><title>Alt</title><published>%3</published><updated>%2</updated></entry></feed>")
                       .arg(iso(kNow.addDays(-10)), iso(kNow.addDays(-1)), iso(kNow.addDays(-130)))
                       .toUtf8());
    configure(m_server.url());
    ASSERT_TRUE(load());
    EXPECT_EQ(titles(), (QStringList{"Veröffentlicht", "Nur geändert"}));
    EXPECT_EQ(tree()->topLevelItem(0)->child(0)->text(1), "A\nB");
    EXPECT_EQ(tree()->topLevelItem(0)->foreground(1).color(), QColor(Qt::blue));
    // Here the line break is a real element inside the summary, not escaped text as in the first
    // entry; both have to become a newline.
    EXPECT_EQ(tree()->topLevelItem(1)->child(0)->text(1), "S\nT");
}

TEST_F(StartPageNews, EveryFailureLeavesTheWelcomeItemWithoutAMessage)
{
    // A port nobody listens on: bound and closed again.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // The port is read before close(), since a closed server no longer reports one.
    const QString unreachable = QStringLiteral("http://127.0.0.1:%1/feed").arg(closed.serverPort());
    closed.close();

    const struct
    {
        const char *what;
        QString address;
        // The 80 bytes of "malformed" end inside the channel's own title, before any item. The
        // entry in "entities" is dated now, so its age cannot be why it is missing.
        QByteArray served;
        // Addresses that are not HTTP must be turned down before any request is made, so their
        // count stays the same.
        bool fetched;
    } cases[] = {
        {"unreachable", unreachable, {}, true},
        {"malformed", m_server.url(), rss(rssItem("Halb", kNow, "x")).left(80), true},
        {"entities", m_server.url(), "<!DOCTYPE rss [<!ENTITY e \"x\">]><rss><channel><item><title>&e;</title>"
                                     "<pubDate>" + rfc2822(kNow).toUtf8() + "</pubDate></item></channel></rss>", true},
        {"not a feed", m_server.url(), "<html><body>Hallo</body></html>", true},
        {"file", QStringLiteral("file://") + m_settings, {}, false},
        {"ftp", QStringLiteral("ftp://127.0.0.1/feed"), {}, false},
        {"no scheme", QStringLiteral("127.0.0.1/feed"), {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // One page and one counter serve all cases, so each case looks at the difference. load()
        // must also succeed here: newsLoaded reports the end of reading, not its success.
        const int before = m_network.requests;
        m_server.serve(c.served);
        configure(c.address);
        ASSERT_TRUE(load());
        expectWelcomeItem();
        EXPECT_EQ(m_network.requests - before, c.fetched ? 1 : 0);
    }
}

TEST_F(StartPageNews, WithoutAFeedAddressNothingIsFetchedAndThePageNeverWaits)
{
    ASSERT_TRUE(load());
    expectWelcomeItem();
    EXPECT_EQ(m_network.requests, 0);

    // With an address the page shows the welcome item at once and the news when they have arrived.
    m_server.serve(rss(rssItem("Neu", kNow.addDays(-1), "x")));
    configure(m_server.url());
    // No event loop runs between this call and the checks below, so the answer cannot have arrived
    // yet and the page must still show the welcome item.
    m_page->pLoadNews();
    EXPECT_TRUE(m_page->bNewsPending());
    expectWelcomeItem();
    // This asks again while the first reading is pending; afterwards the news must be shown and
    // nothing left pending.
    ASSERT_TRUE(load());
    EXPECT_EQ(titles(), QStringList{"Neu"});
    EXPECT_FALSE(m_page->bNewsPending());
}

} // namespace
