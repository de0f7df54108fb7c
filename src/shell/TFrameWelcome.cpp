#include "TFrameWelcome.h"

#include "IniFile.h"
#include "ProgramSettings.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

const QString TFrameWelcome::kWelcomeText = QStringLiteral(
    "Hier wird Sie die Quelto-AG über aktuelle Themen in Bezug auf Quelto Solvana informieren.");

TFrameWelcome::TFrameWelcome(QWidget *parent) : TFramesNorDesktop(parent, nullptr)
{
    setObjectName(QStringLiteral("TFrameWelcome"));
    auto *row = new QHBoxLayout;
    oGetPanelLayout()->addLayout(row);

    auto *left = new QWidget(oGetPanelMain());
    left->setObjectName(QStringLiteral("AdvPanel_Navigation"));
    auto *column = new QVBoxLayout(left);
    row->addWidget(left, 1);

    auto addButton = [&](const QString &name, const QString &caption, const QString &label) {
        auto *line = new QHBoxLayout;
        auto *button = new QPushButton(caption, left);
        button->setObjectName(name);
        line->addWidget(button);
        line->addWidget(new QLabel(label, left), 1);
        column->addLayout(line);
        return button;
    };
    m_newProject = addButton(QStringLiteral("Button_NewProject"), QStringLiteral("Projekt anlegen"),
                             QStringLiteral("Neues Projekt anlegen"));

    auto addGroup = [&](const QString &caption) {
        auto *group = new QGroupBox(caption, left);
        new QVBoxLayout(group);
        // Each group's buttons exclude only each other.
        new QButtonGroup(group);
        column->addWidget(group);
        return group;
    };
    QGroupBox *kinds = addGroup(QStringLiteral("Art des Projektes"));
    m_nonResidential = oRadio(kinds, QStringLiteral("AdvOfficeRadioButton_NonResidental"),
                              QStringLiteral("Nichtwohngebäude (DIN V 18599)"));
    m_smallNonResidential = oRadio(kinds, QStringLiteral("AdvOfficeRadioButton_SmallNonResidental"),
                                   QStringLiteral("Mischgebäude (DIN 4108/4701 mit DIN V 18599)"));
    m_residential = oRadio(kinds, QStringLiteral("AdvOfficeRadioButton_Residental"),
                           QStringLiteral("Wohngebäude (DIN 4108/4701)"));
    m_nonResidentialEasy = oRadio(kinds, QStringLiteral("AdvOfficeRadioButton_NonResidentalEasyEnEV"),
                                  QStringLiteral("Nichtwohngebäude (DIN V 18599) vereinfacht nach EnEV"));
    QGroupBox *zones = addGroup(QStringLiteral("Nutzungszonen"));
    m_oneZone = oRadio(zones, QStringLiteral("AdvOfficeRadioButton_ZoneCountOneZone"),
                       QStringLiteral("Gebäude mit einer Nutzungszone"));
    m_manyZones = oRadio(zones, QStringLiteral("AdvOfficeRadioButton_ZoneCountManyZones"),
                         QStringLiteral("Gebäude mit mehreren Nutzungszonen"));
    QGroupBox *assistant = addGroup(QStringLiteral("Erfassungshilfen"));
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
    newsLayout->addWidget(m_news);
    m_pager->addTab(newsPage, QStringLiteral("Neuigkeiten der Quelto AG"));
    // The stored projects' page: its tab stays hidden here.
    auto *projects = new QWidget(m_pager);
    projects->setObjectName(QStringLiteral("AdvOfficePage_Projects"));
    m_pager->addTab(projects, QStringLiteral("Projekte"));
    m_pager->setTabVisible(1, false);
    row->addWidget(m_pager, 2);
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

void TFrameWelcome::pLoadNews()
{
    // The feed reader is not part of this build: the page shows the welcome item the reader shows when
    // reading the feed fails.
    m_news->clear();
    auto *item = new QTreeWidgetItem(m_news);
    item->setText(1, QString());
    auto *text = new QTreeWidgetItem(item);
    text->setText(1, kWelcomeText);
    item->setExpanded(true);
    m_news->setCurrentItem(item);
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
    }
}

void TFrameWelcome::AdvOfficeRadioButton_ResidentalClick()
{
    // A later button wins over an earlier one.
    if (m_residential->isChecked())
        m_projectKind = 1;
    if (m_smallNonResidential->isChecked())
        m_projectKind = 3;
    if (m_nonResidentialEasy->isChecked())
        m_projectKind = 5;
    if (m_nonResidential->isChecked())
        m_projectKind = 4;
    m_oneZone->setEnabled(false);
    m_manyZones->setEnabled(false);
    switch (m_projectKind) {
    case 1:
        m_oneZone->setChecked(true);
        m_withAssistant->setEnabled(true);
        m_noAssistant->setEnabled(true);
        break;
    case 3:
        m_manyZones->setChecked(true);
        m_withAssistant->setEnabled(false);
        m_noAssistant->setEnabled(false);
        break;
    case 4:
        m_manyZones->setChecked(true);
        m_withAssistant->setEnabled(false);
        m_noAssistant->setEnabled(false);
        m_noAssistant->setChecked(true);
        break;
    case 5:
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
        m_onNewProject(this, m_projectKind, m_zoneCountKind, m_assistantKind);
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
