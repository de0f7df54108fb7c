// The consultant's path through the assembled program: the installed program with its result and report
// templates, the pages reached through the navigation tree, windows answered as they open, the result rows
// read as the user reads them. Shared by the tests that walk a project from entry to its certificate.
#pragma once

#include "AssembledProgram.h"
#include "BandScale.h"
#include "ReportPageView.h"
#include "ResultViewFigures.h"
#include "TFrameQDErgebnisDiagramm.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TQDBuilding.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TSkala.h"
#include "XMLTreeView.h"
#include "enums/KXEnums.h"

#include <QAbstractBarSeries>
#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <functional>

template <class E> inline int ordinal(E value)
{
    return static_cast<int>(value);
}

// What the consultant types for one outside wall and the window in it.
struct Facade
{
    const char *wall;
    KXEnums::QDOrientations orientation;
    const char *area;
    const char *window;
    const char *windowWidth;
    const char *windowHeight;
};
const QString kGlazingName = QString::fromUtf8("Wärmeschutzverglasung");
const QString kGlazingText = QString::fromUtf8("Zweischeiben-Wärmeschutzverglasung (g = 0,67)");
// The window's U-value from that glazing in the construction window's standard frame.
const QString kGlazingU = QStringLiteral("1,80");

const Facade kFacades[] = {
    {"Wand Nord", KXEnums::QDOrientations::oNorth, "87,50", "Fenster Nord", "7,000", "2,500"},
    {"Wand Ost", KXEnums::QDOrientations::oEast, "70,00", "Fenster Ost", "5,600", "2,500"},
    {"Wand Süd", KXEnums::QDOrientations::oSouth, "87,50", "Fenster Süd", "7,000", "2,500"},
    {"Wand West", KXEnums::QDOrientations::oWest, "70,00", "Fenster West", "5,600", "2,500"},
};

class ConsultantPath : public AssembledProgram
{
protected:
    // The result templates, the report templates and the survey forms lie beside the program folder, as
    // installed.
    void SetUp() override
    {
        AssembledProgram::SetUp();
        ASSERT_NO_FATAL_FAILURE(installTemplates());
        ASSERT_NO_FATAL_FAILURE(installBesideProgram({{QStringLiteral(KX_BINARY_DIR "/Dokumente"), QStringLiteral("Dokumente")}}));
    }
    QComboBox *combo(QWidget *page, const char *name) const
    {
        auto *found = page ? page->findChild<QComboBox *>(QLatin1String(name)) : nullptr;
        EXPECT_TRUE(found && found->isVisible() && found->isEnabled()) << name;
        return found;
    }
    // The entry of that ordinal chosen with the mouse, then on to the next control.
    void choose(QWidget *page, const char *name, int value)
    {
        QComboBox *list = combo(page, name);
        ASSERT_NE(list, nullptr) << name;
        list->setFocus(Qt::MouseFocusReason);
        settle();
        user::choose(list, value);
        user::leave(list);
        settle();
    }
    // Typed key by key, then on to the next control.
    void type(QWidget *page, const char *name, const QString &text)
    {
        QLineEdit *edit = field(page, name);
        ASSERT_NE(edit, nullptr) << name;
        ASSERT_TRUE(edit->isEnabled() && !edit->isReadOnly()) << name;
        typeInto(edit, text);
        user::leave(edit);
        settle();
    }
    QString shown(QWidget *page, const char *name) const
    {
        QLineEdit *edit = field(page, name);
        return edit ? edit->text() : QString();
    }
    // A save button that is not enabled has nothing left to save: the page took the input on leaving.
    static void saveIfPending(QWidget *page, const char *name)
    {
        auto *tool = page ? page->findChild<QToolButton *>(QLatin1String(name)) : nullptr;
        ASSERT_NE(tool, nullptr) << name;
        if (tool->isVisible() && tool->isEnabled())
            tool->click();
        settle();
    }
    static void clickTool(QWidget *page, const char *name)
    {
        auto *tool = page ? page->findChild<QToolButton *>(QLatin1String(name)) : nullptr;
        ASSERT_TRUE(tool && tool->isVisible() && tool->isEnabled()) << name;
        tool->click();
        settle();
    }
    // An emission for the zone inserted on the "Übergabe" tab of the circuit's page, and saved.
    void addEmissionFor(QWidget *page, const QString &zone)
    {
        showTab(page, QString::fromUtf8("Übergabe"));
        QWidget *emission = page->findChild<QWidget *>(QStringLiteral("AdvPanel_Emission"));
        ASSERT_NE(emission, nullptr);
        ASSERT_NO_FATAL_FAILURE(clickTool(emission, "AdvToolBarButton_Insert"));
        ASSERT_NO_FATAL_FAILURE(chooseText(page, "AdvComboBox_ZoneDemand", zone));
        saveIfPending(emission, "AdvToolBarButton_Post");
    }
    // The page's tab that holds the widget of that name, clicked.
    static void showTabOf(QWidget *page, const char *name)
    {
        for (QTabWidget *tabs : page->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->objectName() == QLatin1String(name)) {
                    QTabBar *bar = tabs->tabBar();
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                    settle();
                    return;
                }
        ADD_FAILURE() << "no tab " << name;
    }
    // The entry of the list whose text holds that word.
    void chooseText(QWidget *page, const char *name, const QString &word)
    {
        QComboBox *list = combo(page, name);
        ASSERT_NE(list, nullptr) << name;
        const int row = list->findText(word, Qt::MatchContains);
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        ASSERT_GE(row, 0) << name << ": " << texts.join(" | ").toStdString();
        list->setFocus(Qt::MouseFocusReason);
        list->setCurrentIndex(row);
        emit list->activated(row);
        user::leave(list);
        settle();
    }
    QTreeWidgetItem *childNode(QTreeWidgetItem *parent, const QString &text) const
    {
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (parent->child(i)->text(0) == text)
                return parent->child(i);
        return nullptr;
    }
    // The visible elements page of the first zone.
    QWidget *elementsPage()
    {
        QTreeWidgetItem *zones = node(QStringLiteral("Zonen"));
        QTreeWidgetItem *elements = childNode(zones ? zones->child(0) : nullptr, QStringLiteral("Bauteile"));
        EXPECT_NE(elements, nullptr);
        return elements ? pick(elements) : nullptr;
    }
    // The element list's row of that name, clicked.
    bool pickElement(QWidget *page, const QString &name)
    {
        auto *list = page->findChild<QTreeWidget *>(QStringLiteral("VirtualStringTreeBauteile"));
        if (!list)
            return false;
        list->expandAll();
        for (QTreeWidgetItemIterator it(list); *it; ++it)
            if ((*it)->text(0) == name) {
                list->scrollToItem(*it);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(*it).center());
                settle();
                return true;
            }
        return false;
    }
    // The window's glazing through "Aufbau:": the first window's made new in the construction window,
    // named and given its glazing there; the others take it from the project's constructions in the menu.
    void glaze(QWidget *page, bool makeNew)
    {
        auto *button = page->findChild<QToolButton *>(QStringLiteral("SpeedButton_BPTransparentConstruction"));
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled());
        QMenu *menu = button->menu();
        ASSERT_NE(menu, nullptr);
        if (!makeNew) {
            ASSERT_TRUE(user::entries(menu).contains(kGlazingName)) << user::entries(menu).join(" | ").toStdString();
            user::run(menu, kGlazingName);
            settle();
            return;
        }
        answerWindows({{QStringLiteral("AdvComboBox_eGlazing"),
                        [this](QWidget *list) {
                            QWidget *form = list->window();
                            auto *name = form->findChild<QLineEdit *>(QStringLiteral("AdvEdit_aName"));
                            ASSERT_NE(name, nullptr);
                            typeInto(name, kGlazingName);
                            user::leave(name);
                            auto *glazing = qobject_cast<QComboBox *>(list);
                            user::chooseText(glazing, kGlazingText);
                            auto *accept = form->findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Save"));
                            ASSERT_TRUE(accept && accept->isEnabled());
                            accept->click();
                        }}},
                      [menu] { user::run(menu, QString::fromUtf8("Neue transparente Konstruktion wählen")); });
    }
    void expectGlazed(QWidget *page, const char *window)
    {
        auto *link = page->findChild<QLabel *>(QStringLiteral("Label_BPTransparentConstruction"));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->text(), kGlazingName) << window;
        EXPECT_EQ(page->findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumGlazing"))->currentText(), kGlazingText) << window;
        EXPECT_EQ(shown(page, "AdvEdit_nU_Transparent"), kGlazingU) << window;
    }
    QString resultBox(const char *label) const
    {
        auto *found = m_window->findChild<QLabel *>(QLatin1String(label));
        return found ? found->text() : QString();
    }
    // The installed tutorial opened and calculated, its overview page on the DIN V 18599 tab: the page and
    // its rows.
    QWidget *calculatedTutorialOverview(QStringList &rows)
    {
        openInstalledTutorial();
        calculate();
        QWidget *page = pick(QString::fromUtf8("Übersicht"));
        if (page) {
            showTab(page, QStringLiteral("Nichtwohnbau-Ergebnisse nach DIN V 18599"));
            rows = resultRows(page);
        }
        return page;
    }
    // The tutorial's office entered on the pages of a new non-residential project saved under the file's name:
    // its address, its zone "Büro" (heated by static systems, the office profile, 500 m²), four outside walls
    // each with a window, the roof and the floor slab; saved. No plant yet.
    void enterOffice(const QString &file)
    {
        start();
        // A non-residential project from the welcome page, saved under its name at once.
        auto *nonResidential =
            m_window->oGetWelcome()->findChild<QRadioButton *>(QStringLiteral("AdvOfficeRadioButton_NonResidental"));
        ASSERT_TRUE(nonResidential && nonResidential->isVisible());
        nonResidential->click();
        newProject();
        m_dialogs.answerFile(file);
        command(QStringLiteral("acProjectSaveAs"))->trigger();
        settle();
        ASSERT_TRUE(QFileInfo::exists(file));

        // The building's address; the building page takes no post code, the project data page does.
        QWidget *page = pick(QStringLiteral("Projektdaten"));
        ASSERT_NE(page, nullptr);
        type(page, "AdvEdit_ObjectName1", QString::fromUtf8("Verwaltung Nord"));
        type(page, "AdvEdit_ObjectStreet", QString::fromUtf8("Hauptstraße 12"));
        type(page, "AdvEdit_ObjectPlz", QStringLiteral("34117"));
        type(page, "AdvEdit_ObjectCity", QStringLiteral("Kassel"));

        // The zone: its name, the office profile chosen in the profile window, its area and net volume.
        page = pick(zoneName(0));
        ASSERT_NE(page, nullptr);
        type(page, "AdvEditaBezeichnung", QString::fromUtf8("Büro"));
        // A new zone is not conditioned: heated by static systems, its radiators can serve it.
        choose(page, "AdvComboBox_enumConditioningByStaticSystems", ordinal(KXEnums::QDConditioning::Heated));
        showTab(page, QStringLiteral("Nutzungsprofil"));
        auto *profileButton = page->findChild<QPushButton *>(QStringLiteral("Button1"));
        ASSERT_TRUE(profileButton && profileButton->isVisible());
        QString profileRows;
        answerWindows({{QStringLiteral("AdvStringGrid_Profiles"),
                        [&profileRows](QWidget *list) {
                            auto *grid = qobject_cast<QTableWidget *>(list);
                            QWidget *form = list->window();
                            for (int row = 0; grid && row < grid->rowCount(); ++row) {
                                const QString name = grid->item(row, 1) ? grid->item(row, 1)->text() : QString();
                                profileRows += name + " | ";
                                if (name.contains(QString::fromUtf8("Einzelbüro"))) {
                                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                                      grid->visualItemRect(grid->item(row, 1)).center());
                                    QApplication::processEvents();
                                    if (auto *accept = form->findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Save")))
                                        accept->click();
                                    return;
                                }
                            }
                            form->close();
                        }}},
                      [profileButton] { profileButton->click(); });
        auto *profileName = page->findChild<QLabel *>(QStringLiteral("Label_ProfileName"));
        ASSERT_NE(profileName, nullptr);
        EXPECT_TRUE(profileName->text().contains(QString::fromUtf8("Einzelbüro"))) << profileRows.toStdString();
        showTab(page, QStringLiteral("Geometrie"));
        type(page, "AdvEdit_nA_NGF", QStringLiteral("500"));
        type(page, "AdvEdit_nV_e", QStringLiteral("1750"));
        auto *exactVolume = page->findChild<QCheckBox *>(QStringLiteral("CheckBox_bExactNettoVolume"));
        ASSERT_TRUE(exactVolume && exactVolume->isVisible());
        if (!exactVolume->isChecked())
            exactVolume->click();
        settle();
        type(page, "AdvEdit_nV", QStringLiteral("1500"));

        // Four outside walls with their orientations, each with a window, then the roof and the floor slab.
        page = elementsPage();
        ASSERT_NE(page, nullptr);
        for (const Facade &facade : kFacades) {
            runPageCommand(page, "AdvToolBarButton_Insert", "mnItemNewElement");
            type(page, "AdvEdit_aNameOpak", QString::fromUtf8(facade.wall));
            choose(page, "AdvComboBox_ConstructionType", ordinal(KXEnums::QDConstructionType::Wall));
            choose(page, "AdvComboBox_eOrientations", ordinal(facade.orientation));
            type(page, "AdvEdit_nArea", QString::fromLatin1(facade.area));
            type(page, "AdvEdit_nUWert", QStringLiteral("0,28"));
            runPageCommand(page, "AdvToolBarButton_Insert", "mnItemNewWindow");
            type(page, "AdvEdit_aNameTransparent", QString::fromUtf8(facade.window));
            type(page, "AdvEdit_nfw", QString::fromLatin1(facade.windowWidth));
            type(page, "AdvEdit_nWindowHeight", QString::fromLatin1(facade.windowHeight));
            ASSERT_NO_FATAL_FAILURE(glaze(page, &facade == kFacades));
            ASSERT_NO_FATAL_FAILURE(expectGlazed(page, facade.window));
            ASSERT_TRUE(pickElement(page, QString::fromUtf8(facade.wall)));
        }
        struct Closure
        {
            const char *name;
            KXEnums::QDConstructionType type;
            const char *u;
        };
        for (const Closure &closure : {Closure{"Dach", KXEnums::QDConstructionType::Roof, "0,20"},
                                       Closure{"Bodenplatte", KXEnums::QDConstructionType::FloorSlabOnGround, "0,35"}}) {
            runPageCommand(page, "AdvToolBarButton_Insert", "mnItemNewElement");
            type(page, "AdvEdit_aNameOpak", QString::fromLatin1(closure.name));
            choose(page, "AdvComboBox_ConstructionType", ordinal(closure.type));
            type(page, "AdvEdit_nArea", QStringLiteral("500"));
            type(page, "AdvEdit_nUWert", QString::fromLatin1(closure.u));
        }
        save();
    }
    // A gas boiler in a heating unit, and the heating circuit it feeds with radiators in "Büro".
    void heatOfficeWithGasBoiler()
    {
        runContextEntry(QStringLiteral("Erzeugung"), QStringLiteral("Neue Erzeugereinheit Heizung"));
        QWidget *page = pick(QStringLiteral("Heizungserzeuger 1"));
        ASSERT_NE(page, nullptr);
        showTabOf(page, "AdvOfficePage_Generators");
        clickTool(page, "AdvToolBarButton_InsertGenerator");
        choose(page, "AdvComboBox_enumGenerationType", ordinal(KXEnums::QDGenerationType::Boiler));
        auto *sources = page->findChild<QMenu *>(QStringLiteral("mnItemEnergySourceFromDB"));
        ASSERT_NE(sources, nullptr);
        // The "..." button opens its menu at once; the entry is run from the menu as it opens.
        auto *select = page->findChild<QToolButton *>(QStringLiteral("SpeedButton_SelectEnergySource"));
        ASSERT_TRUE(select && select->isVisible() && select->isEnabled());
        const QStringList carriers = user::entries(sources);
        const qsizetype gasEntry = carriers.indexOf(QRegularExpression(QStringLiteral("Erdgas.*")));
        ASSERT_GE(gasEntry, 0) << carriers.join(" | ").toStdString();
        user::run(sources, carriers.at(gasEntry));
        settle();
        auto *carrier = page->findChild<QLabel *>(QStringLiteral("Label_aEnergySourceName"));
        ASSERT_NE(carrier, nullptr);
        EXPECT_TRUE(carrier->text().startsWith(QStringLiteral("Erdgas"))) << carrier->text().toStdString();
        saveIfPending(page, "AdvToolBarButton_PostGenerator");

        runContextEntry(QStringLiteral("Kreise"), QStringLiteral("Neuer Verteilkreis Heizung"));
        page = pick(QStringLiteral("Heizkreis 1"));
        ASSERT_NE(page, nullptr);
        showTabOf(page, "AdvOfficePage1");
        clickTool(page, "AdvToolBarButton_InsertGU");
        chooseText(page, "AdvComboBox_GU", QStringLiteral("Heizungserzeuger 1"));
        saveIfPending(page, "AdvToolBarButton_PostGU");
        ASSERT_NO_FATAL_FAILURE(addEmissionFor(page, QString::fromUtf8("Büro")));
    }
    // The reference building's heating supply area: the building's length and width.
    void enterReferenceSupplyArea()
    {
        QWidget *page = pick(QString::fromUtf8("Referenzgebäude"));
        ASSERT_NE(page, nullptr);
        type(page, "AdvEdit_nL_Heating", QStringLiteral("25"));
        type(page, "AdvEdit_nB_Heating", QStringLiteral("20"));
    }
    // Every value the consultant types, checked where the pages show it.
    void expectTypedValues()
    {
        QWidget *page = pick(QStringLiteral("Projektdaten"));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(shown(page, "AdvEdit_ObjectName1"), QString::fromUtf8("Verwaltung Nord"));
        EXPECT_EQ(shown(page, "AdvEdit_ObjectStreet"), QString::fromUtf8("Hauptstraße 12"));
        EXPECT_EQ(shown(page, "AdvEdit_ObjectPlz"), QStringLiteral("34117"));
        EXPECT_EQ(shown(page, "AdvEdit_ObjectCity"), QStringLiteral("Kassel"));

        page = pick(zoneName(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(zoneName(0), QString::fromUtf8("Büro"));
        showTab(page, QStringLiteral("Geometrie"));
        EXPECT_EQ(shown(page, "AdvEdit_nA_NGF"), QStringLiteral("500,00"));
        EXPECT_EQ(shown(page, "AdvEdit_nV_e"), QStringLiteral("1750,00"));
        EXPECT_EQ(shown(page, "AdvEdit_nV"), QStringLiteral("1500,00"));

        page = elementsPage();
        ASSERT_NE(page, nullptr);
        for (const Facade &facade : kFacades) {
            ASSERT_TRUE(pickElement(page, QString::fromUtf8(facade.wall))) << facade.wall;
            EXPECT_EQ(shown(page, "AdvEdit_nArea"), QString::fromLatin1(facade.area)) << facade.wall;
            EXPECT_EQ(shown(page, "AdvEdit_nUWert"), QStringLiteral("0,28")) << facade.wall;
            EXPECT_EQ(combo(page, "AdvComboBox_eOrientations")->currentData().toInt(), ordinal(facade.orientation)) << facade.wall;
            ASSERT_TRUE(pickElement(page, QString::fromUtf8(facade.window))) << facade.window;
            EXPECT_EQ(shown(page, "AdvEdit_nfw"), QString::fromLatin1(facade.windowWidth)) << facade.window;
            EXPECT_EQ(shown(page, "AdvEdit_nWindowHeight"), QString::fromLatin1(facade.windowHeight)) << facade.window;
            expectGlazed(page, facade.window);
        }
        ASSERT_TRUE(pickElement(page, QStringLiteral("Dach")));
        EXPECT_EQ(shown(page, "AdvEdit_nUWert"), QStringLiteral("0,20"));
        EXPECT_EQ(shown(page, "AdvEdit_nArea"), QStringLiteral("500,00"));
        ASSERT_TRUE(pickElement(page, QStringLiteral("Bodenplatte")));
        EXPECT_EQ(shown(page, "AdvEdit_nUWert"), QStringLiteral("0,35"));
        EXPECT_EQ(shown(page, "AdvEdit_nArea"), QStringLiteral("500,00"));
    }
};
