// The status view of an open project: the messages of the current variant in the "Status" dock page of a
// desktop of the test's own, with the real project context, the real message lists and a recording
// navigation.
#include "ClassIdentity.h"
#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "PageAdapterRegistry.h"
#include "ProjectServices.h"
#include "ScriptedDialogs.h"
#include "TBAEasyView.h"
#include "TFormQDGuiStatus.h"
#include "TFrameQDStatus.h"
#include "TQDEventhandling.h"
#include "TQDObjectFactory.h"
#include "TQDProjectTree.h"
#include "TQDStatus.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "TQDZone.h"
#include "VariantRoles.h"
#include "TQDBuildingPart.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

class RecordingNavigation : public ProjectNavigation
{
public:
    void pClearNavigation(TKXBusinessObject *) override {}
    void pAddNavigationNode(TKXBusinessObject *, TKXBusinessObject *, TKXBusinessObject *, bool) override {}
    void pSelectNavigationNode(TKXBusinessObject *variant, TKXBusinessObject *object) override
    {
        selected.append(qMakePair(variant, object));
    }
    QList<QPair<TKXBusinessObject *, TKXBusinessObject *>> selected;
};

// A main window with a page area and the bottom dock's "Status" page; it makes the desktop's adapters.
class StatusDesktop : public DesktopHost
{
public:
    StatusDesktop()
    {
        registerDesktopPageAdapters(adapters);
        window.resize(900, 700);
        auto *layout = new QVBoxLayout(&window);
        pageArea = new QWidget(&window);
        pageArea->setObjectName(QStringLiteral("AdvPanel_Main"));
        layout->addWidget(pageArea, 1);
        statusArea = new QWidget(&window);
        statusArea->setObjectName(QStringLiteral("AdvOfficePage_Status"));
        layout->addWidget(statusArea, 1);
    }
    QObject *oGetMainWindow() override { return &window; }
    QObject *oGetArea(const QString &name) override
    {
        if (name == statusArea->objectName())
            return statusArea;
        return name == pageArea->objectName() ? pageArea : nullptr;
    }
    void pRegisterAdapters(TQDObjectFactory *context) override { context->pCreateAdapters(adapters, pageArea); }

    PageAdapterRegistry adapters;
    QWidget window;
    QWidget *pageArea;
    QWidget *statusArea;
};

// The kernel of a calculation: it reports one message of its own while it runs and records what the
// status page showed then.
class ReportingKernel : public ProjectKernelFactory
{
public:
    void pSetProject(TQDObjectFactory *) override {}
    void CreateKernelObject(TKXBusinessObject *) override {}
    void CalculateBuilding(TKXBusinessObject *building) override
    {
        ++runs;
        auto *object = qobject_cast<TQDObject *>(building);
        if (TQDVariant *variant = object ? object->oGetVariant() : nullptr)
            variant->oGetEventhandling()->pAddEvent(3, QStringLiteral("Kernmeldung"), QStringLiteral("Warnung des Kerns"),
                                                   QStringLiteral("K1"), QString(), nullptr);
        if (page)
            rowsWhileRunning = page->topLevelItemCount();
    }
    void ExportKernelModel(const QString &) override {}
    bool bCalculated() const override { return runs > 0; }
    QString strGetKernelVersion() const override { return {}; }

    QTreeWidget *page = nullptr;
    int runs = 0;
    int rowsWhileRunning = -1;
};

QByteArray project()
{
    QFile file(QStringLiteral(KX_TEST_DATA_DIR "/model/tree/hand-written-project.xml"));
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The office zone of each variant under the name a new project gives its first zone.
    bytes.replace("<aName>Büro</aName>", "<aName>Zone1</aName>");
    return bytes;
}

// A double click as the user makes it: press, release, double click, release.
void doubleClick(QTreeWidget *tree, QTreeWidgetItem *row)
{
    tree->scrollToItem(row);
    const QPoint at = tree->visualItemRect(row).center();
    QWidget *viewport = tree->viewport();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
}

class StatusView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerModelClasses(ClassRegistry::instance());
        stream.setData(project());
        stream.open(QIODevice::ReadWrite);
        ProjectContextOptions options;
        options.navigation = &navigation;
        options.desktop = &desktop;
        options.kernelFactory = &kernel;
        opened = OpenedProject::open(&stream, options);
        ASSERT_NE(opened, nullptr);
        context = opened->context;
        desktop.window.show();
        pSetCurrent(0);
        ASSERT_NE(tree(), nullptr);
    }
    void TearDown() override { QApplication::clipboard()->clear(); }

    TBAFrameStatus *adapter() const
    {
        return qobject_cast<TBAFrameStatus *>(context->oGetAdapter(&TBAFrameStatus::staticMetaObject));
    }
    TFrameQDStatus *page() const { return adapter() ? adapter()->oGetStatusPage() : nullptr; }
    QTreeWidget *tree() const { return page() ? page()->oGetTree() : nullptr; }
    TQDVariant *variant(int index) const { return context->variants().oGetVariantsObject()->oGetVariant(index); }
    TQDEventhandling *events(int index) const { return variant(index)->oGetEventhandling(); }
    void pSetCurrent(int index) { context->variants().oGetVariantsObject()->pSetCurrentVariant(index); }
    TKXBusinessObject *atPath(const QString &path) const
    {
        for (TKXDataObject *object : context->objects())
            if (auto *stored = qobject_cast<TKXBusinessObject *>(object); stored && stored->strDBPath() == path)
                return stored;
        return nullptr;
    }
    // Every row of the tree as text, a child row indented.
    QStringList rows() const
    {
        QStringList list;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *header = tree()->topLevelItem(i);
            list.append(header->text(0));
            for (int c = 0; c < header->childCount(); ++c)
                list.append("  " + header->child(c)->text(0));
        }
        return list;
    }
    void pCopy(QTreeWidgetItem *row)
    {
        tree()->setCurrentItem(row);
        QAction *copy = page()->oGetPopupMenu()->findChild<QAction *>(QStringLiteral("mnItemCopyEventText"));
        ASSERT_NE(copy, nullptr);
        copy->trigger();
    }

    ScriptedDialogs dialogs;
    RecordingNavigation navigation;
    StatusDesktop desktop;
    ReportingKernel kernel;
    QBuffer stream;
    std::unique_ptr<OpenedProject> opened;
    TQDObjectFactory *context = nullptr;
};

TEST_F(StatusView, TheProjectMakesItsStatusViewInTheStatusDockPage)
{
    ASSERT_NE(context->status().oGetStatus(), nullptr);
    EXPECT_EQ(context->status().oGetStatus()->oGetAdapter(), adapter());
    EXPECT_EQ(page()->parentWidget(), desktop.statusArea);
    EXPECT_TRUE(page()->isVisible());
    EXPECT_EQ(page()->oGetTree()->objectName(), "VirtualStringTree_Events");
    EXPECT_EQ(page()->oGetPopupMenu()->objectName(), "AdvPopupMenu1");
    // A program that hands a message view over gets no status view of its own.
    struct Silent : MessageView
    {
        void pClearEvents() override {}
        void pShowEvent(QObject *) override {}
    } silent;
    QBuffer other;
    other.setData(project());
    other.open(QIODevice::ReadWrite);
    ProjectContextOptions options;
    options.messageView = &silent;
    auto second = OpenedProject::open(&other, options);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->context->status().oGetStatus(), nullptr);
}

TEST_F(StatusView, EachMessageGivesAHeaderRowWithItsKindsIconAndARowOfItsTextOnTwoLines)
{
    events(0)->pAddEvent(0, "Hinweis", "Nur zur Information", "", "Büro", nullptr);
    events(0)->pAddEvent(2, "Fehler", "Eingabe fehlt", "", "", nullptr);
    events(0)->pAddEvent(4, "Kernfehler", "Rechnung abgebrochen", "E7", "Fenster Süd", nullptr);
    EXPECT_EQ(rows(), (QStringList{"Hinweis", "  Nur zur Information\nBüro", "Fehler", "  Eingabe fehlt\n", "Kernfehler",
                                   "  Rechnung abgebrochen\nFenster Süd"}));
    ASSERT_EQ(tree()->topLevelItemCount(), 3);
    QList<int> images;
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem *header = tree()->topLevelItem(i);
        images.append(TFrameQDStatus::iImageIndexOf(header));
        EXPECT_FALSE(header->icon(0).isNull());
        EXPECT_TRUE(header->isExpanded());
        ASSERT_EQ(header->childCount(), 1);
        EXPECT_EQ(TFrameQDStatus::iImageIndexOf(header->child(0)), -1);
        EXPECT_TRUE(header->child(0)->icon(0).isNull());
        // Both rows belong to the same message.
        EXPECT_EQ(TFrameQDStatus::oGetEvent(header), TFrameQDStatus::oGetEvent(header->child(0)));
        EXPECT_EQ(TFrameQDStatus::oGetEvent(header), events(0)->events().at(i));
    }
    EXPECT_EQ(images, (QList<int>{0, 2, 2}));
    // The stored text keeps its carriage return; only the screen breaks the line.
    EXPECT_EQ(events(0)->events().first()->GetaEventMessage(), "Nur zur Information\rBüro");
}

TEST_F(StatusView, WarningsOfTheProgramAndOfTheKernelShareAnImageAndUnknownKindsHaveNone)
{
    const struct
    {
        int kind;
        int image;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, -1}};
    for (const auto &c : cases) {
        EXPECT_EQ(TFrameQDStatus::iImageIndexForKind(c.kind), c.image) << c.kind;
        tree()->clear();
        events(0)->pAddEvent(quint8(c.kind), "Kopf", "Text", QString("C%1").arg(c.kind), "", nullptr);
        ASSERT_EQ(tree()->topLevelItemCount(), 1) << c.kind;
        EXPECT_EQ(TFrameQDStatus::iImageIndexOf(tree()->topLevelItem(0)), c.image) << c.kind;
        EXPECT_EQ(tree()->topLevelItem(0)->icon(0).isNull(), c.image < 0) << c.kind;
    }
}

TEST_F(StatusView, ClearingTheListRemovesBothRowsOfEveryMessage)
{
    events(0)->pAddEvent(2, "Fehler 1", "A", "", "", nullptr);
    events(0)->pAddEvent(2, "Fehler 2", "B", "", "", nullptr);
    ASSERT_EQ(rows().size(), 4);
    events(0)->pClearEvents();
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
    EXPECT_TRUE(rows().isEmpty());

    events(0)->pAddEvent(1, "Warnung", "C", "", "", nullptr);
    context->status().oGetStatus()->pClearEvents();
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
}

TEST_F(StatusView, CopyingOnTheHeaderRowOrOnItsTextRowPutsTheSameThreeLinesOnTheClipboard)
{
    events(0)->pAddEvent(2, "Kein Nachweisprofil zugeordnet", "Der Zone Zone1 ist kein Profil zugewiesen!", "", "Zone1",
                         nullptr);
    events(0)->events().first()->SetaEventAdditional("Bitte ein Profil wählen");
    QTreeWidgetItem *header = tree()->topLevelItem(0);
    const QString expected = "Kein Nachweisprofil zugeordnet\nBitte ein Profil wählen\nDer Zone Zone1 ist kein Profil "
                             "zugewiesen!";
    pCopy(header);
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
    QApplication::clipboard()->setText("vorher");
    pCopy(header->child(0));
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
    EXPECT_EQ(page()->oGetPopupMenu()->actions().first()->text(), "Meldungstext kopieren");
}

TEST_F(StatusView, ADoubleClickSelectsTheNodeOfTheMessagesObject)
{
    const QString b = "Variants,Variant1,Building,";
    TKXBusinessObject *zone = atPath(b + "Zones,Zone1,Condition");
    TKXBusinessObject *wall = atPath(b + "Database,ConstructionElements,Element1");
    auto *window = qobject_cast<TQDObject *>(atPath(b + "Database,ConstructionElements,Element1,Elements,Element2"));
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(window, nullptr);
    // The window borders on the zone its wall borders on.
    wall->setProperty("aAdjacentToZoneGUID", zone->GetaGUID());
    TKXBusinessObject *folder = nullptr;
    for (TKXDBObject *child : zone->children())
        if (bIsExactlyA<TQDConstructionElements>(child))
            folder = qobject_cast<TKXBusinessObject *>(child);
    ASSERT_NE(folder, nullptr);

    events(0)->pAddEvent(2, "Fenster ohne Rahmen", "Rahmenanteil fehlt", "", "Fenster Süd", window);
    events(0)->pAddEvent(0, "Allgemein", "Ohne Objekt", "", "", nullptr);
    ASSERT_EQ(tree()->topLevelItemCount(), 2);

    doubleClick(tree(), tree()->topLevelItem(0));
    ASSERT_EQ(navigation.selected.size(), 1);
    EXPECT_EQ(navigation.selected.first().first, variant(0));
    EXPECT_EQ(navigation.selected.first().second, folder);
    doubleClick(tree(), tree()->topLevelItem(0)->child(0));
    EXPECT_EQ(navigation.selected.size(), 2);

    navigation.selected.clear();
    doubleClick(tree(), tree()->topLevelItem(1));
    doubleClick(tree(), tree()->topLevelItem(1)->child(0));
    EXPECT_TRUE(navigation.selected.isEmpty());
}

TEST_F(StatusView, ARowWhoseMessageIsGoneShowsCopiesAndSelectsNothing)
{
    auto *window = qobject_cast<TQDObject *>(
        atPath("Variants,Variant1,Building,Database,ConstructionElements,Element1,Elements,Element2"));
    ASSERT_NE(window, nullptr);
    events(0)->pAddEvent(2, "Fenster", "Rahmenanteil fehlt", "", "Fenster Süd", window);
    ASSERT_EQ(tree()->topLevelItemCount(), 1);
    // The list of a variant that is not on show is emptied while its messages are still listed.
    pSetCurrent(1);
    context->status().oGetStatus()->pShowEvents(events(0)->events().first());
    events(0)->pClearEvents();
    ASSERT_EQ(tree()->topLevelItemCount(), 1);
    QTreeWidgetItem *header = tree()->topLevelItem(0);
    EXPECT_EQ(TFrameQDStatus::oGetEvent(header), nullptr);
    EXPECT_EQ(rows(), (QStringList{"", "  "}));
    EXPECT_TRUE(header->icon(0).isNull());
    QApplication::clipboard()->setText("vorher");
    pCopy(header);
    pCopy(header->child(0));
    EXPECT_EQ(QApplication::clipboard()->text(), "vorher");
    doubleClick(tree(), header);
    EXPECT_TRUE(navigation.selected.isEmpty());
}

TEST_F(StatusView, TheViewFollowsTheCurrentVariant)
{
    events(0)->pAddEvent(2, "Erste Variante", "A", "", "", nullptr);
    // A message of a variant that is not on show waits in its list.
    events(1)->pAddEvent(2, "Zweite Variante", "B", "", "", nullptr);
    EXPECT_EQ(rows(), (QStringList{"Erste Variante", "  A\n"}));
    pSetCurrent(1);
    EXPECT_EQ(rows(), (QStringList{"Zweite Variante", "  B\n"}));
    pSetCurrent(0);
    EXPECT_EQ(rows(), (QStringList{"Erste Variante", "  A\n"}));
}

TEST_F(StatusView, MessagesOfACalculationAppearWhenItEnds)
{
    kernel.page = tree();
    context->oGetBuilding()->SetbCalculate(true);
    context->calculation().bCalculateCurrentVariant();
    ASSERT_EQ(kernel.runs, 1) << rows().join(" | ").toStdString();
    EXPECT_EQ(kernel.rowsWhileRunning, 0);
    EXPECT_TRUE(rows().contains("Kernmeldung")) << rows().join(" | ").toStdString();
}

TEST_F(StatusView, TheCertificateCheckOfAZoneWithoutProfileIsListed)
{
    variant(0)->SetbCertificationMode(true);
    auto *zone = qobject_cast<TQDZone *>(atPath("Variants,Variant1,Building,Zones,Zone1,Condition"));
    ASSERT_NE(zone, nullptr);
    zone->SetaProfileID(QString());
    events(0)->pClearEvents();
    bool ok = true;
    zone->pCheckInput(ok);
    EXPECT_FALSE(ok);
    const QStringList shown = rows();
    const qsizetype at = shown.indexOf("Kein Nachweisprofil zugeordnet");
    ASSERT_GE(at, 0) << shown.join(" | ").toStdString();
    EXPECT_EQ(shown.at(at + 1), "  Der Zone Zone1 ist kein Profil zugewiesen!\n");
    EXPECT_EQ(TFrameQDStatus::iImageIndexOf(tree()->topLevelItem(int(at / 2))), 2);
}

TEST_F(StatusView, TheStatusWindowIsMadeHiddenShownWhenAskedAndOnlyHiddenWhenClosed)
{
    auto *windowAdapter = qobject_cast<TBAStatus *>(context->oGetAdapter(&TBAStatus::staticMetaObject));
    ASSERT_NE(windowAdapter, nullptr);
    QPointer<TFormQDGuiStatus> window = windowAdapter->oGetStatusWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), &desktop.window);
    EXPECT_EQ(window->windowTitle(), "Status");
    auto *caption = window->findChild<QWidget *>(QStringLiteral("AdvPanel5"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->property("text").toString(), "Statusmeldungen");
    EXPECT_NE(window->findChild<QPlainTextEdit *>(QStringLiteral("Memo_Message")), nullptr);

    windowAdapter->pShow(nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->height(), 150);
    window->close();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(windowAdapter->oGetStatusWindow(), window.data());
    // Shown again, it keeps the height the user left it with.
    window->resize(window->width(), 220);
    windowAdapter->pShow(nullptr);
    EXPECT_EQ(window->height(), 220);
    windowAdapter->pHide();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(windowAdapter->oGetStatusWindow(), window.data());
}

TEST_F(StatusView, AFreeingHideForgetsThePageAndTheNextMessageMakesANewOne)
{
    QPointer<TFrameQDStatus> first = page();
    adapter()->SetbFreeOnHide(true);
    adapter()->pHide();
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(page(), nullptr);
    events(0)->pAddEvent(1, "Warnung", "Danach", "", "", nullptr);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->parentWidget(), desktop.statusArea);
    EXPECT_EQ(rows(), (QStringList{"Warnung", "  Danach\n"}));
}

} // namespace
