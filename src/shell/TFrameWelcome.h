#pragma once

#include "ProjectKind.h"
#include "TFramesNorDesktop.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QPointer>

#include <functional>

struct NewsItem;
class QGroupBox;

class QNetworkReply;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TQDProjects;

// The start page: fills the main window while no project is open. On the left a new project of a chosen
// kind and the recently opened projects, on the right the news. Its two buttons report the choice through
// the two callbacks; the page itself opens nothing.
class TFrameWelcome : public TFramesNorDesktop
{
    Q_OBJECT
public:
    // Project kinds 1 dwelling, 3 mixed, 4 non-residential, 5 simplified non-residential; zone-count kinds
    // 1 one zone, 2 several zones; assistant kinds 1 without, 2 with assistant.
    using NewProjectHandler = std::function<void(QObject *sender, int projectKind, int zoneCountKind, int assistantKind)>;
    using OpenProjectHandler = std::function<void(QObject *sender, const QString &fileName)>;
    using Clock = std::function<QDateTime()>;

    // The welcome text shown in the news while no feed is read.
    static const QString kWelcomeText;
    // A feed that takes longer than this, or is larger, is not read.
    static constexpr int kNewsTimeoutMs = 15000;
    static constexpr qint64 kMaxNewsSize = qint64(4) << 20;

    explicit TFrameWelcome(QWidget *parent);

    void SetSettingsFileName(const QString &fileName) { m_settingsFile = fileName; }
    void SetOnNewProject(NewProjectHandler handler) { m_onNewProject = std::move(handler); }
    void SetOnOpenProject(OpenProjectHandler handler) { m_onOpenProject = std::move(handler); }
    // The list shown on the "Projekte" page (nil: the page stays empty).
    void SetProjectList(TQDProjects *list);
    // What "now" is for the age of the news (the system clock unless set).
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    // The network access the news are read through (not owned; nil: the page's own).
    void SetNetworkAccess(QNetworkAccessManager *access) { m_injectedNetwork = access; }

    // Prepares the page each time it is shown: news page active, the kinds offered, news and recent files.
    void pShowStart();
    // Starts reading the feed named by [News] Feed of the settings file and returns at once; the welcome
    // item stands until the feed has been read, and stays when there is none or reading it fails.
    void pLoadNews();
    bool bNewsPending() const { return !m_newsReply.isNull(); }
    void pLoadLastFiles();

    int iProjectKind() const { return int(m_projectKind); }
    int iZoneCountKind() const { return m_zoneCountKind; }
    int iAssistantKind() const { return m_assistantKind; }

    // The handlers of the page's controls.
    void Button_NewProjectClick();
    void Button_ProjectLoadClick();
    void ListView_LastFilesClick();
    void ListView_LastFilesDblClick();
    void AdvOfficeRadioButton_ResidentalClick();
    void AdvOfficeRadioButton_ZonesClick();
    void AdvOfficeRadioButton_AssistentClick();
    void AdvOfficePage_ProjectsShow();

signals:
    // Reading the news has ended, with the feed's items or the welcome item.
    void newsLoaded();

private:
    void pShowWelcomeItem();
    void pShowNews(const QList<NewsItem> &items);
    void pNewsReplyFinished(QNetworkReply *reply);
    void pAbortNews();
    QNetworkAccessManager *oNetwork();
    // The node of an entry's text: multi-line, as high as its text needs.
    void pAddTextNode(QTreeWidgetItem *parent, const QString &text);
    // An item's height for its message wrapped to the message column's width; all items after that column
    // changed its width.
    void pFitNewsText(QTreeWidgetItem *item);
    void pFitNewsTexts();
    QRadioButton *oRadio(QGroupBox *group, const QString &name, const QString &caption);
    void pOpenSelected();

    QString m_settingsFile;
    NewProjectHandler m_onNewProject;
    OpenProjectHandler m_onOpenProject;
    ProjectKind m_projectKind = ProjectKind::NonResidential;
    int m_zoneCountKind = 2;
    int m_assistantKind = 1;

    QPushButton *m_newProject = nullptr;
    QPushButton *m_projectLoad = nullptr;
    QRadioButton *m_nonResidential = nullptr;
    QRadioButton *m_smallNonResidential = nullptr;
    QRadioButton *m_residential = nullptr;
    QRadioButton *m_nonResidentialEasy = nullptr;
    QRadioButton *m_oneZone = nullptr;
    QRadioButton *m_manyZones = nullptr;
    QRadioButton *m_withAssistant = nullptr;
    QRadioButton *m_noAssistant = nullptr;
    QTreeWidget *m_lastFiles = nullptr;
    QTabWidget *m_pager = nullptr;
    QTreeWidget *m_news = nullptr;
    QWidget *m_projectsPage = nullptr;
    QPointer<TQDProjects> m_projectList;
    Clock m_clock;
    QPointer<QNetworkAccessManager> m_injectedNetwork;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_newsReply;
};
