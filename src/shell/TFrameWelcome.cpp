#include "TFrameWelcome.h"

#include "CaptionLines.h"
#include "IniFile.h"
#include "NewsFeed.h"
#include "ProgramSettings.h"
#include "SystemUtils.h"
#include "TKXBAObject.h"
#include "TQDProjects.h"
#include "TabCaptions.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

const QString TFrameWelcome::kWelcomeText = QStringLiteral(
    "Hier wird Sie die Quelto-AG über aktuelle Themen in Bezug auf Quelto Solvana informieren.");

// The start page shares its room out among its lists itself, down to the smallest window.
TFrameWelcome::TFrameWelcome(QWidget *parent) : TFramesNorDesktop(parent, nullptr, Room::Adapts)
{
    setObjectName(QStringLiteral("TFrameWelcome"));
    auto *row = new QHBoxLayout;
    oGetPanelLayout()->addLayout(row);

    auto *left = new QWidget(oGetPanelMain());
    left->setObjectName(QStringLiteral("AdvPanel_Navigation"));
    auto *column = new QVBoxLayout(left);
    row->addWidget(left, 1);

    // Every text of the page is a named component, so the main window's captions give it its language.
    auto addButton = [&](const QString &name, const QString &caption, const QString &label) {
        auto *line = new QHBoxLayout;
        auto *button = new QPushButton(caption, left);
        button->setObjectName(name);
        line->addWidget(button);
        auto *text = new QLabel(label, left);
        text->setObjectName(QString(name).replace(QLatin1String("Button_"), QLatin1String("Label_")));
        line->addWidget(text, 1);
        column->addLayout(line);
        return button;
    };
    m_newProject = addButton(QStringLiteral("Button_NewProject"), QStringLiteral("Projekt anlegen"),
                             QStringLiteral("Neues Projekt anlegen"));

    auto addGroup = [&](const QString &caption, const QString &name) {
        auto *group = new QGroupBox(caption, left);
        group->setObjectName(name);
        new QVBoxLayout(group);
        // Each group's buttons exclude only each other.
        new QButtonGroup(group);
        column->addWidget(group);
        return group;
    };
    QGroupBox *kinds = addGroup(QStringLiteral("Art des Projektes"), QStringLiteral("GroupBox_ProjectKind"));
    m_nonResidential = oRadio(kinds, QStringLiteral("AdvOfficeRadioButton_NonResidental"),
                              QStringLiteral("Nichtwohngebäude (DIN V 18599)"));
    m_smallNonResidential = oRadio(kinds, QStringLiteral("AdvOfficeRadioButton_SmallNonResidental"),
                                   QStringLiteral("Mischgebäude (DIN 4108/4701 mit DIN V 18599)"));
    m_residential = oRadio(kinds, QStringLiteral("AdvOfficeRadioButton_Residental"),
                           QStringLiteral("Wohngebäude (DIN 4108/4701)"));
    m_nonResidentialEasy = oRadio(kinds, QStringLiteral("AdvOfficeRadioButton_NonResidentalEasyEnEV"),
                                  QStringLiteral("Nichtwohngebäude (DIN V 18599) vereinfacht nach EnEV"));
    QGroupBox *zones = addGroup(QStringLiteral("Nutzungszonen"), QStringLiteral("GroupBox_ZoneCount"));
    m_oneZone = oRadio(zones, QStringLiteral("AdvOfficeRadioButton_ZoneCountOneZone"),
                       QStringLiteral("Gebäude mit einer Nutzungszone"));
    m_manyZones = oRadio(zones, QStringLiteral("AdvOfficeRadioButton_ZoneCountManyZones"),
                         QStringLiteral("Gebäude mit mehreren Nutzungszonen"));
    QGroupBox *assistant = addGroup(QStringLiteral("Erfassungshilfen"), QStringLiteral("GroupBox_Assistant"));
    m_withAssistant = oRadio(assistant, QStringLiteral("AdvOfficeRadioButton_WithAssistant"),
                             QStringLiteral("Erfassung mit Assistent"));
    m_noAssistant = oRadio(assistant, QStringLiteral("AdvOfficeRadioButton_NoAssistant"),
                           QStringLiteral("Erfassung ohne Assistent"));
    for (QRadioButton *b : {m_nonResidential, m_smallNonResidential, m_residential, m_nonResidentialEasy})
        connect(b, &QRadioButton::clicked, this, &TFrameWelcome::AdvOfficeRadioButton_ResidentalClick);
    for (QRadioButton *b : {m_oneZone, m_manyZones})
        connect(b, &QRadioButton::clicked, this, &TFrameWelcome::AdvOfficeRadioButton_ZonesClick);
    for (QRadioButton *b : {m_withAssistant, m_noAssistant})
        connect(b, &QRadioButton::clicked, this, &TFrameWelcome::AdvOfficeRadioButton_AssistentClick);

    m_projectLoad = addButton(QStringLiteral("Button_ProjectLoad"), QStringLiteral("Projekt laden"),
                              QStringLiteral("Projekt laden"));
    m_projectLoad->setEnabled(false);
    m_lastFiles = new QTreeWidget(left);
    m_lastFiles->setObjectName(QStringLiteral("ListView_LastFiles"));
    m_lastFiles->setHeaderLabels({QStringLiteral("Projekt"), QStringLiteral("Datei")});
    m_lastFiles->setRootIsDecorated(false);
    m_lastFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lastFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lastFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The project names are shown whole; a long path keeps its start and its file name in view, the whole
    // path is the item's tool tip.
    m_lastFiles->setTextElideMode(Qt::ElideMiddle);
    m_lastFiles->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    column->addWidget(m_lastFiles, 1);

    connect(m_newProject, &QPushButton::clicked, this, &TFrameWelcome::Button_NewProjectClick);
    connect(m_projectLoad, &QPushButton::clicked, this, &TFrameWelcome::Button_ProjectLoadClick);
    connect(m_lastFiles, &QTreeWidget::itemClicked, this, &TFrameWelcome::ListView_LastFilesClick);
    connect(m_lastFiles, &QTreeWidget::itemDoubleClicked, this, &TFrameWelcome::ListView_LastFilesDblClick);

    m_pager = new QTabWidget(oGetPanelMain());
    m_pager->setObjectName(QStringLiteral("AdvOfficePager1"));
    auto *newsPage = new QWidget(m_pager);
    newsPage->setObjectName(QStringLiteral("AdvOfficePager_News"));
    auto *newsLayout = new QVBoxLayout(newsPage);
    m_news = new QTreeWidget(newsPage);
    m_news->setObjectName(QStringLiteral("VirtualStringTree_RSS"));
    m_news->setHeaderLabels({QString(), QStringLiteral("Nachricht"), QStringLiteral("Datum")});
    m_news->setWordWrap(true);
    // The message column takes the width the icon and the date leave, and its texts wrap to it.
    m_news->header()->setStretchLastSection(false);
    m_news->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_news->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_news->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    connect(m_news->header(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column == 1)
            pFitNewsTexts();
    });
    newsLayout->addWidget(m_news);
    m_pager->addTab(newsPage, QStringLiteral("Neuigkeiten der Quelto AG"));
    // The projects stored in the master database. Its tab is shown: the page is the only way to reach them.
    m_projectsPage = new QWidget(m_pager);
    m_projectsPage->setObjectName(QStringLiteral("AdvOfficePage_Projects"));
    auto *projectsLayout = new QVBoxLayout(m_projectsPage);
    projectsLayout->setContentsMargins(0, 0, 0, 0);
    m_pager->addTab(m_projectsPage, QStringLiteral("Projekte"));
    connect(m_pager, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_pager->widget(index) == m_projectsPage)
            AdvOfficePage_ProjectsShow();
    });
    // At the smallest window the news take what the new-project column leaves: their captions may be
    // shortened there.
    elideTabCaptions(m_pager);
    row->addWidget(m_pager, 2);
}

void TFrameWelcome::SetProjectList(TQDProjects *list)
{
    m_projectList = list;
}

void TFrameWelcome::AdvOfficePage_ProjectsShow()
{
    TKXBAObject *adapter = m_projectList ? m_projectList->oGetAdapter() : nullptr;
    if (!adapter)
        return;
    adapter->pSetParentControl(m_projectsPage);
    adapter->pShow(m_projectList);
}

QRadioButton *TFrameWelcome::oRadio(QGroupBox *group, const QString &name, const QString &caption)
{
    auto *button = new QRadioButton(caption, group);
    button->setObjectName(name);
    group->layout()->addWidget(button);
    group->findChild<QButtonGroup *>()->addButton(button);
    return button;
}

void TFrameWelcome::pShowStart()
{
    m_pager->setCurrentIndex(0);
    for (QRadioButton *b : {m_nonResidential, m_smallNonResidential, m_residential, m_nonResidentialEasy, m_oneZone,
                            m_manyZones, m_withAssistant, m_noAssistant})
        b->setEnabled(false);
    // Only the two non-residential kinds are offered.
    m_nonResidential->setEnabled(true);
    m_nonResidentialEasy->setEnabled(true);
    m_nonResidential->setChecked(true);
    m_oneZone->setEnabled(true);
    m_manyZones->setEnabled(true);
    m_manyZones->setChecked(true);
    pLoadNews();
    pLoadLastFiles();
    AdvOfficeRadioButton_ResidentalClick();
}

QNetworkAccessManager *TFrameWelcome::oNetwork()
{
    if (m_injectedNetwork)
        return m_injectedNetwork;
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return m_network;
}

void TFrameWelcome::pAbortNews()
{
    QNetworkReply *reply = m_newsReply;
    m_newsReply = nullptr;
    if (!reply)
        return;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void TFrameWelcome::pLoadNews()
{
    pAbortNews();
    pShowWelcomeItem();
    const QString address =
        m_settingsFile.isEmpty() ? QString() : IniFile(m_settingsFile).strReadString(QStringLiteral("News"), QStringLiteral("Feed")).trimmed();
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only the web: a feed address must never make the page read a local file or another protocol.
    if (address.isEmpty() || !url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        emit newsLoaded();
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kNewsTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = oNetwork()->get(request);
    m_newsReply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > kMaxNewsSize)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { pNewsReplyFinished(reply); });
}

void TFrameWelcome::pNewsReplyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_newsReply)
        return;
    m_newsReply = nullptr;
    // Any failure leaves the welcome item; the news are no reason to bother the user with a message.
    if (reply->error() == QNetworkReply::NoError) {
        const QByteArray document = baReadAtMost(*reply, kMaxNewsSize);
        if (document.size() <= kMaxNewsSize) {
            if (const std::optional<QList<NewsItem>> items = NewsFeed::parse(document)) {
                const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
                pShowNews(NewsFeed::recent(*items, now));
            }
        }
    }
    emit newsLoaded();
}

void TFrameWelcome::pAddTextNode(QTreeWidgetItem *parent, const QString &text)
{
    auto *node = new QTreeWidgetItem(parent);
    // Shown as plain text: the tree never interprets a feed's markup.
    node->setText(1, text);
    pFitNewsText(node);
}

void TFrameWelcome::pFitNewsText(QTreeWidgetItem *item)
{
    // The row is as high as its text wrapped to the message column; the item's own margins come off the
    // width.
    const QString text = item->text(1);
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_news) + 1);
    // Before the page is laid out the column has no width yet; the first resize fits the rows again.
    const int width = m_news->columnWidth(1) > margin ? m_news->columnWidth(1) : 200;
    const QFontMetrics metrics(item->font(1));
    const int height = text.isEmpty() ? qMax(metrics.height(), m_news->iconSize().height()) + 8
                                      : metrics.boundingRect(QRect(0, 0, qMax(width - margin, 1), 1 << 20),
                                                             Qt::TextWordWrap, text).height() + 8;
    item->setSizeHint(1, QSize(width, height));
}

void TFrameWelcome::pFitNewsTexts()
{
    for (int k = 0; k < m_news->topLevelItemCount(); ++k) {
        QTreeWidgetItem *item = m_news->topLevelItem(k);
        pFitNewsText(item);
        for (int c = 0; c < item->childCount(); ++c)
            pFitNewsText(item->child(c));
    }
}

void TFrameWelcome::pShowWelcomeItem()
{
    m_news->clear();
    auto *item = new QTreeWidgetItem(m_news);
    item->setText(1, QString());
    item->setIcon(1, style()->standardIcon(QStyle::SP_MessageBoxInformation));
    // In the language of the page's captions (a text the page sets itself, named "Text_Welcome").
    pAddTextNode(item, CaptionLines::strText(this, QStringLiteral("Text_Welcome"), kWelcomeText));
    item->setExpanded(true);
    m_news->setCurrentItem(item);
}

void TFrameWelcome::pShowNews(const QList<NewsItem> &items)
{
    m_news->clear();
    const QIcon state = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    for (const NewsItem &news : items) {
        auto *item = new QTreeWidgetItem(m_news);
        item->setText(1, news.title);
        item->setText(2, news.published.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        item->setIcon(1, state);
        item->setData(1, Qt::UserRole, news.link);
        if (!news.link.isEmpty() || news.firstCategory == QLatin1String("Update")) {
            QFont font = m_news->font();
            font.setBold(true);
            item->setFont(1, font);
            item->setForeground(1, news.firstCategory == QLatin1String("Update") ? QColor(Qt::red) : QColor(Qt::blue));
        }
        pFitNewsText(item);
        pAddTextNode(item, NewsFeed::strDisplayText(news.description));
        item->setExpanded(true);
    }
    if (m_news->topLevelItemCount() > 0) {
        m_news->setCurrentItem(m_news->topLevelItem(0));
        m_news->topLevelItem(0)->setSelected(true);
    }
}

void TFrameWelcome::pLoadLastFiles()
{
    m_lastFiles->clear();
    if (m_settingsFile.isEmpty())
        return;
    const IniFile ini(m_settingsFile);
    for (const QString &file : recentFiles(ini)) {
        const QFileInfo info(file);
        if (!info.isFile())
            continue;
        auto *item = new QTreeWidgetItem(m_lastFiles);
        item->setText(0, info.completeBaseName());
        item->setText(1, file);
        item->setToolTip(0, file);
        item->setToolTip(1, file);
    }
}

void TFrameWelcome::AdvOfficeRadioButton_ResidentalClick()
{
    // A later button wins over an earlier one.
    if (m_residential->isChecked())
        m_projectKind = ProjectKind::Dwelling;
    if (m_smallNonResidential->isChecked())
        m_projectKind = ProjectKind::MixedUse;
    if (m_nonResidentialEasy->isChecked())
        m_projectKind = ProjectKind::NonResidentialOneZone;
    if (m_nonResidential->isChecked())
        m_projectKind = ProjectKind::NonResidential;
    m_oneZone->setEnabled(false);
    m_manyZones->setEnabled(false);
    switch (m_projectKind) {
    case ProjectKind::Dwelling:
        m_oneZone->setChecked(true);
        m_withAssistant->setEnabled(true);
        m_noAssistant->setEnabled(true);
        break;
    case ProjectKind::MixedUse:
        m_manyZones->setChecked(true);
        m_withAssistant->setEnabled(false);
        m_noAssistant->setEnabled(false);
        break;
    case ProjectKind::NonResidential:
        m_manyZones->setChecked(true);
        m_withAssistant->setEnabled(false);
        m_noAssistant->setEnabled(false);
        m_noAssistant->setChecked(true);
        break;
    case ProjectKind::NonResidentialOneZone:
        m_oneZone->setChecked(true);
        m_withAssistant->setEnabled(false);
        m_noAssistant->setEnabled(false);
        m_noAssistant->setChecked(true);
        break;
    default:
        break;
    }
}

void TFrameWelcome::AdvOfficeRadioButton_ZonesClick()
{
    if (m_oneZone->isChecked())
        m_zoneCountKind = 1;
    if (m_manyZones->isChecked())
        m_zoneCountKind = 2;
}

void TFrameWelcome::AdvOfficeRadioButton_AssistentClick()
{
    if (m_noAssistant->isChecked())
        m_assistantKind = 1;
    if (m_withAssistant->isChecked())
        m_assistantKind = 2;
}

void TFrameWelcome::Button_NewProjectClick()
{
    AdvOfficeRadioButton_ResidentalClick();
    AdvOfficeRadioButton_AssistentClick();
    AdvOfficeRadioButton_ZonesClick();
    if (m_onNewProject)
        m_onNewProject(this, int(m_projectKind), m_zoneCountKind, m_assistantKind);
}

void TFrameWelcome::pOpenSelected()
{
    QTreeWidgetItem *item = m_lastFiles->currentItem();
    if (!item || !item->isSelected() || !m_onOpenProject)
        return;
    m_onOpenProject(this, item->text(1));
}

void TFrameWelcome::Button_ProjectLoadClick()
{
    pOpenSelected();
}

void TFrameWelcome::ListView_LastFilesClick()
{
    m_projectLoad->setEnabled(true);
}

void TFrameWelcome::ListView_LastFilesDblClick()
{
    pOpenSelected();
}

#include "moc_TFrameWelcome.cpp"
