#include "CatalogueAdapters.h"
#include "ClassRegistry.h"
#include "ConstructionDrawing.h"
#include "ConstructionWindow.h"
#include "MasterDataFixture.h"
#include "MaterialWindows.h"
#include "ControlFaults.h"
#include "UserInput.h"
#include "TFormsysProtokoll.h"
#include "TKXBPConstruction.h"
#include "TKXBPFactory.h"
#include "TKXBPMaterial.h"
#include "TypedNumberCases.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

namespace {

// A stored construction of the catalogue opened in the editor; the test answers the editor, the material
// picker and the protocol window.
class ConstructionEditor : public MasterDataFixture
{
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        registerCatalogueAdapters(ClassRegistry::instance());
        TFormKXBPGuiMaterialsNew::setRefreshInterval(0);
        TKXBAFormObject::installModalRunner([this](PageView *form) -> int {
            if (auto *editor = dynamic_cast<TFormKXBPGuiConstruction *>(form))
                return onEditor ? onEditor(editor) : KXModalResult::Cancel;
            if (auto *picker = dynamic_cast<TFormKXBPGuiMaterialsNew *>(form))
                return pick(picker);
            if (auto *protocol = dynamic_cast<TFormsysProtokoll *>(form)) {
                protocolText = protocol->oMemo()->toPlainText();
                return KXModalResult::Cancel;
            }
            return KXModalResult::Cancel;
        });
        catalogue = kxCreate<TKXBPFactory>(db);
        material(9101, "Beton", 2.0, 0x0000FF);
        material(9102, "Dämmung", 0.035, 0x00FF00);
        material(9103, "Holzständer", 0.13, 0xFF0000);
        db->pExecute(QStringLiteral("INSERT INTO TKXBPConstruction (iID, aGUID, aName, nRsi, nRse, bReadOnly, bDeleted) "
                                    "VALUES (9500, '{C9500}', 'Außenwand', 0.13, 0.04, 'false', 'false')"),
                     {});
        holder = catalogue->oCreate<TKXBPBasicObject>();
        ASSERT_NE(holder, nullptr);
    }
    void TearDown() override
    {
        kxFree(catalogue);
        TKXBAFormObject::installModalRunner({});
        TFormKXBPGuiMaterialsNew::setRefreshInterval(300);
        MasterDataFixture::TearDown();
    }
    void material(int id, const char *name, double lambda, int color)
    {
        db->pExecute(QStringLiteral("INSERT INTO TKXBPMaterials (iID, aGUID, aName, nLambda, iMaterialType_ID, nRho, iCatalog_ID, "
                                    "aDescription, iColor, bReadOnly, bDeleted) VALUES (?, ?, ?, ?, 2, 1000, 2, 'Katalogtext', ?, "
                                    "'false', 'false')"),
                     {id, QStringLiteral("{00000000-0000-0000-0008-%1}").arg(id, 12, 10, QLatin1Char('0')), QString::fromUtf8(name),
                      lambda, color});
    }
    // The stored construction, read below a catalogue list as the catalogue keeps it.
    TKXBPConstruction *stored(bool readOnly = false)
    {
        if (readOnly)
            db->pExecute(QStringLiteral("UPDATE TKXBPConstruction SET bReadOnly = 'true' WHERE iID = 9500"), {});
        auto *construction = catalogue->oCreate<TKXBPConstruction>(QString(), holder);
        construction->SetiID(9500);
        construction->pLoad();
        return construction;
    }
    static TKXBPConstructionLayer *layer(TKXBPConstruction *construction, int materialID, double cm,
                                         TKXBPConstructionLayer *below = nullptr)
    {
        TKXBPConstructionLayer *made = construction->oAddLayer(below);
        made->SetiMaterials_ID(materialID);
        made->SetnThickness(TKXCurrency(cm));
        return made;
    }
    // The picker chooses the material of that name, or nothing for an empty name.
    int pick(TFormKXBPGuiMaterialsNew *picker)
    {
        ++picks;
        if (pickName.isEmpty())
            return KXModalResult::Cancel;
        picker->TimerTimer();
        const QList<QTreeWidgetItem *> found = picker->tree()->findItems(pickName, Qt::MatchExactly);
        if (found.size() != 1)
            return KXModalResult::Cancel;
        picker->tree()->setCurrentItem(found.first());
        picker->accept();
        return KXModalResult::Ok;
    }
    static QAction *item(TFormKXBPGuiConstruction *editor, const char *name)
    {
        emit editor->layerMenu()->aboutToShow();
        return editor->layerMenu()->findChild<QAction *>(QLatin1String(name));
    }
    static QLineEdit *edit(QWidget *editor, const char *name) { return editor->findChild<QLineEdit *>(QLatin1String(name)); }
    // The editor shown and active, for a test that presses its controls where they are.
    static void showOnScreen(TFormKXBPGuiConstruction *editor)
    {
        editor->show();
        QApplication::setActiveWindow(editor);
        onscreen::settle();
    }
    // The control that shows a tool bar's command, or the tool button of that name.
    static QWidget *toolButton(TFormKXBPGuiConstruction *editor, const char *name)
    {
        for (QToolBar *bar : editor->findChildren<QToolBar *>())
            for (QAction *action : bar->actions())
                if (action->objectName() == QLatin1String(name))
                    return bar->widgetForAction(action);
        return editor->findChild<QToolButton *>(QLatin1String(name));
    }
    static void enter(QWidget *editor, const char *name, const QString &text)
    {
        QLineEdit *field = edit(editor, name);
        field->setText(text);
        emit field->textEdited(text);
        emit field->editingFinished();
    }
    static void selectRow(TFormKXBPGuiConstruction *editor, int row) { editor->grid()->setCurrentCell(row, 1); }
    static QStringList gridNames(TFormKXBPGuiConstruction *editor)
    {
        QStringList names;
        for (int row = 0; row < editor->grid()->rowCount(); ++row)
            names.append(editor->grid()->item(row, 1)->text() + QLatin1Char(':') + editor->grid()->item(row, 2)->text());
        return names;
    }

    TKXBPFactory *catalogue = nullptr;
    TKXBPBasicObject *holder = nullptr;
    std::function<int(TFormKXBPGuiConstruction *)> onEditor;
    QString pickName;
    int picks = 0;
    QString protocolText;
};

} // namespace

TEST_F(ConstructionEditor, WithoutLayersOpensOnGeneralAndTheFirstLayerDisablesTheUValue)
{
    TKXBPConstruction *construction = stored();
    bool shown = false;
    onEditor = [&](TFormKXBPGuiConstruction *editor) -> int {
        shown = true;
        EXPECT_EQ(editor->windowTitle(), "Schichtaufbau");
        EXPECT_EQ(editor->pages()->currentIndex(), 0);
        EXPECT_TRUE(edit(editor, "AdvEdit_nUValue")->isEnabled());
        EXPECT_EQ(edit(editor, "AdvEdit_aName")->text(), "Außenwand");
        EXPECT_EQ(editor->grid()->columnCount(), 5);
        EXPECT_TRUE(editor->grid()->isColumnHidden(0));

        pickName = QStringLiteral("Beton");
        item(editor, "mnAddLayer")->trigger();
        EXPECT_EQ(picks, 1);
        EXPECT_EQ(gridNames(editor), QStringList({"0:Beton"}));
        EXPECT_EQ(editor->grid()->item(0, 4)->text(), "2");
        EXPECT_FALSE(edit(editor, "AdvEdit_nUValue")->isEnabled());
        EXPECT_EQ(editor->pages()->currentIndex(), 1);
        return KXModalResult::Cancel;
    };
    catalogue->pEditConstruction(construction);
    EXPECT_TRUE(shown);
}

// Cancelling the picker takes the new layer out again: the layers and the modified state stay as they were.
TEST_F(ConstructionEditor, CancelledPickerLeavesTheConstructionAsItWas)
{
    TKXBPConstruction *construction = stored();
    layer(construction, 9101, 20);
    construction->SetbModified(false);
    onEditor = [&](TFormKXBPGuiConstruction *editor) -> int {
        pickName.clear();
        item(editor, "mnAddLayer")->trigger();
        selectRow(editor, 0);
        item(editor, "mnAddMaterial")->trigger();
        EXPECT_EQ(picks, 2);
        EXPECT_EQ(gridNames(editor), QStringList({"0:Beton"}));
        EXPECT_EQ(construction->layers().size(), 1);
        EXPECT_TRUE(construction->layers().first()->subLayers().isEmpty());
        EXPECT_FALSE(construction->bModified());
        return KXModalResult::Cancel;
    };
    catalogue->pEditConstruction(construction);
}

// A new sub-layer takes its layer's thickness and orientation; the thickness and the orientation of a layer
// reach its sub-layers, and 90° beside a layer at 0° makes the calculation three-dimensional.
TEST_F(ConstructionEditor, ThicknessAndOrientationReachTheSubLayers)
{
    TKXBPConstruction *construction = stored();
    TKXBPConstructionLayer *insulation = layer(construction, 9102, 16);
    layer(construction, 9103, 16, insulation);
    layer(construction, 9101, 20);
    onEditor = [&](TFormKXBPGuiConstruction *editor) -> int {
        EXPECT_EQ(gridNames(editor), QStringList({"0:Dämmung", "0:Holzständer", "1:Beton"}));
        selectRow(editor, 1);
        EXPECT_FALSE(edit(editor, "AdvEdit_Thickness")->isEnabled());
        EXPECT_TRUE(edit(editor, "AdvEdit_Width")->isEnabled());
        pickName = QStringLiteral("Holzständer");
        item(editor, "mnAddMaterial")->trigger();
        EXPECT_EQ(insulation->subLayers().size(), 2);
        if (insulation->subLayers().size() != 2)
            return KXModalResult::Cancel;
        EXPECT_EQ(insulation->subLayers().at(1)->GetnThickness(), TKXCurrency(16.0));
        EXPECT_EQ(editor->grid()->currentRow(), 2);
        EXPECT_EQ(editor->grid()->item(2, 1)->text(), "0");

        selectRow(editor, 0);
        EXPECT_TRUE(edit(editor, "AdvEdit_Thickness")->isEnabled());
        enter(editor, "AdvEdit_Thickness", QStringLiteral("24"));
        for (const TKXBPConstructionLayer *part : QList<TKXBPConstructionLayer *>{insulation} + insulation->subLayers())
            EXPECT_EQ(part->GetnThickness(), TKXCurrency(24.0));
        EXPECT_EQ(editor->grid()->item(1, 3)->text(), "24");

        auto *orientation = editor->findChild<QComboBox *>(QStringLiteral("AdvComboBox_Orientation"));
        EXPECT_TRUE(orientation->isEnabled());
        orientation->setCurrentIndex(1);
        emit orientation->activated(1);
        for (const TKXBPConstructionLayer *part : QList<TKXBPConstructionLayer *>{insulation} + insulation->subLayers())
            EXPECT_EQ(part->GetnOrientation(), TKXCurrency(90.0));
        item(editor, "mnProtocol")->trigger();
        EXPECT_TRUE(protocolText.contains(QStringLiteral("3D Berechnung"))) << protocolText.toStdString();
        return KXModalResult::Cancel;
    };
    catalogue->pEditConstruction(construction);
}

TEST_F(ConstructionEditor, ReadOnlyConstructionDisablesEditingAndStillShowsTheProtocol)
{
    TKXBPConstruction *construction = stored(true);
    layer(construction, 9101, 20);
    onEditor = [&](TFormKXBPGuiConstruction *editor) -> int {
        for (const char *name : {"AdvEdit_aName", "AdvEdit_nUValue", "AdvEdit_nRho", "AdvEdit_nRsi", "AdvEdit_nRse",
                                 "AdvEdit_LayerName", "AdvEdit_Thickness", "AdvEdit_Width"})
            EXPECT_FALSE(edit(editor, name)->isEnabled()) << name;
        EXPECT_FALSE(editor->findChild<QPlainTextEdit *>(QStringLiteral("Memo_aDescription"))->isEnabled());
        EXPECT_FALSE(editor->findChild<QToolButton *>(QStringLiteral("AdvButton_Resistances"))->isEnabled());
        EXPECT_FALSE(editor->findChild<QWidget *>(QStringLiteral("AdvToolBarButton_Save"))->isEnabled());
        for (const char *name : {"AdvToolBarButton_Insert", "AdvToolBarButton_Delete", "AdvToolBarButton_Up",
                                 "AdvToolBarButton_Down", "AdvToolBarButton_PostLayer"})
            EXPECT_FALSE(editor->findChild<QAction *>(QLatin1String(name))->isEnabled()) << name;
        for (const char *name : {"mnAddLayer", "mnAddMaterial", "mnDeleteLayer", "mnMoveUp", "mnMoveDown"})
            EXPECT_FALSE(item(editor, name)->isEnabled()) << name;
        EXPECT_EQ(editor->findChild<QLabel *>(QStringLiteral("Label_ReadOnly"))->text(), "Dieser Aufbau kann nicht bearbeitet werden.");
        EXPECT_TRUE(item(editor, "mnProtocol")->isEnabled());
        item(editor, "mnProtocol")->trigger();
        EXPECT_FALSE(protocolText.isEmpty());
        return KXModalResult::Cancel;
    };
    catalogue->pEditConstruction(construction);
}

// The tool buttons that carry a menu open it at a click, as their captions promise: "Neu" and "Menü" over the
// layers, "Menü" on the general page. Each is pressed where it is shown and an entry picked from its menu.
TEST_F(ConstructionEditor, TheMenuButtonsOpenTheirMenusAtAClick)
{
    TKXBPConstruction *construction = stored();
    layer(construction, 9101, 20);
    onEditor = [&](TFormKXBPGuiConstruction *editor) -> int {
        showOnScreen(editor);
        const auto button = [editor](const char *name) { return toolButton(editor, name); };
        EXPECT_NO_FATAL_FAILURE(onscreen::pickTab(editor->pages(), QStringLiteral("Schichtaufbau")));
        pickName = QStringLiteral("Dämmung");
        EXPECT_NO_FATAL_FAILURE(onscreen::pickFromMenuOf(button("AdvToolBarButton_Insert"), QStringLiteral("Schicht hinzufügen")));
        EXPECT_EQ(picks, 1) << "\"Neu\" added no layer";
        EXPECT_NO_FATAL_FAILURE(onscreen::pickFromMenuOf(button("AdvToolBarButton_Menu"), QStringLiteral("Berechnungsprotokoll")));
        EXPECT_FALSE(protocolText.isEmpty()) << "\"Menü\" opened no menu";

        EXPECT_NO_FATAL_FAILURE(onscreen::pickTab(editor->pages(), QStringLiteral("Allgemein")));
        QWidget *general = button("AdvToolBarButton_ConstructionMenu");
        EXPECT_NE(general, nullptr);
        if (!general)
            return KXModalResult::Cancel;
        onscreen::whenShown([](QWidget *w) { return qobject_cast<QMenu *>(w) != nullptr; },
                            [](QWidget *menu) {
                                EXPECT_TRUE(user::entries(static_cast<QMenu *>(menu)).contains(QStringLiteral("Schließen")));
                                menu->close();
                            },
                            [general] { onscreen::pressAt(general, general->rect().center()); }, "the general page's menu");
        editor->hide();
        return KXModalResult::Cancel;
    };
    catalogue->pEditConstruction(construction);
}

// Deleting the only layer shows "Allgemein"; text typed there into "Beschreibung" switches the commands to
// editing, and leaving the description, by the tab back to "Schichtaufbau", takes it over like every other
// field: "Neu" and "Schicht hinzufügen" are at hand again without "Eingabe übernehmen".
TEST_F(ConstructionEditor, LeavingTheDescriptionTakesItOverLikeEveryField)
{
    TKXBPConstruction *construction = stored();
    layer(construction, 9101, 20);
    onEditor = [&](TFormKXBPGuiConstruction *editor) -> int {
        showOnScreen(editor);
        QWidget *insert = toolButton(editor, "AdvToolBarButton_Insert");
        EXPECT_NO_FATAL_FAILURE(onscreen::pickTab(editor->pages(), QStringLiteral("Schichtaufbau")));
        onscreen::clickRow(editor->grid(), editor->grid()->model()->index(0, 2));
        dialogs.answer(KXModalResult::Yes);
        item(editor, "mnDeleteLayer")->trigger();
        onscreen::settle();
        EXPECT_EQ(editor->pages()->currentIndex(), 0);
        auto *description = editor->findChild<QPlainTextEdit *>(QStringLiteral("Memo_aDescription"));
        onscreen::click(description);
        onscreen::type(QStringLiteral("Sockel"));
        EXPECT_FALSE(editor->findChild<QAction *>(QStringLiteral("AdvToolBarButton_Insert"))->isEnabled());
        EXPECT_NO_FATAL_FAILURE(onscreen::pickTab(editor->pages(), QStringLiteral("Schichtaufbau")));
        onscreen::settle();
        EXPECT_EQ(construction->GetaDescription(), QStringLiteral("Sockel"));
        EXPECT_TRUE(editor->findChild<QAction *>(QStringLiteral("AdvToolBarButton_Insert"))->isEnabled());
        EXPECT_FALSE(editor->findChild<QAction *>(QStringLiteral("AdvToolBarButton_PostLayer"))->isEnabled());
        pickName = QStringLiteral("Dämmung");
        EXPECT_NO_FATAL_FAILURE(onscreen::pickFromMenuOf(insert, QStringLiteral("Schicht hinzufügen")));
        EXPECT_EQ(construction->layers().size(), 1);
        editor->hide();
        return KXModalResult::Cancel;
    };
    catalogue->pEditConstruction(construction);
}

// Closing the editor by its title bar's button asks only when there is input to lose: a stored construction
// with a field typed into (left or not) asks, an unchanged one and a read-only one close at once; "Nein"
// closes and the stored construction comes back as it was.
TEST_F(ConstructionEditor, ClosingAsksOnlyWhenThereIsInputToLose)
{
    const QString asked = QStringLiteral("Es sind Änderungen vorhanden. Wollen Sie den Aufbau übernehmen?");
    const struct
    {
        const char *what;
        bool readOnly;
        const char *typed;   // into the name; nothing typed when empty
        bool left;           // the field left with Tab
        bool asks;
    } cases[] = {
        {"unchanged", false, "", false, false},
        {"a name typed and left", false, "Außenwand neu", true, true},
        {"a name typed, not left", false, "Außenwand neu", false, true},
        {"read-only", true, "", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TKXBPConstruction *construction = stored(c.readOnly);
        const qsizetype before = dialogs.shown().size();
        bool closed = false;
        onEditor = [&](TFormKXBPGuiConstruction *editor) -> int {
            showOnScreen(editor);
            if (*c.typed) {
                onscreen::click(edit(editor, "AdvEdit_aName"));
                onscreen::type(QString::fromUtf8(c.typed));
                if (c.left)
                    onscreen::key(Qt::Key_Tab);
            }
            if (c.asks)
                dialogs.answer(KXModalResult::No);
            editor->close();
            onscreen::settle();
            closed = !editor->isVisible();
            editor->hide();
            return KXModalResult::Cancel;
        };
        catalogue->pEditConstruction(construction);
        EXPECT_TRUE(closed);
        ASSERT_EQ(dialogs.shown().size() - before, c.asks ? 1 : 0);
        if (c.asks)
            EXPECT_EQ(dialogs.last().instruction, asked);
        construction->pLoad();
        EXPECT_EQ(construction->GetaName(), QStringLiteral("Außenwand"));
        kxFree(construction);
    }
}

// The layer's fields beside the section picture and the frame group show a figure whole, not its first
// digit: they were squeezed to about 28 px at the window's opening size. The names of the construction and
// of its material show a common material's name whole: the figures' width once narrowed the material's.
TEST_F(ConstructionEditor, TheLayerFieldsShowTheirFiguresWhole)
{
    TKXBPConstruction *construction = stored();
    layer(construction, 9101, 20);
    onEditor = [&](TFormKXBPGuiConstruction *editor) -> int {
        editor->show();
        QApplication::setActiveWindow(editor);
        onscreen::settle();
        EXPECT_NO_FATAL_FAILURE(onscreen::pickTab(editor->pages(), QStringLiteral("Schichtaufbau")));
        for (const char *name : {"AdvEdit_LayerName", "AdvEdit_aName"}) {
            auto *field = editor->findChild<QLineEdit *>(QLatin1String(name));
            EXPECT_NE(field, nullptr) << name;
            if (field)
                EXPECT_EQ(onscreen::tooNarrow(field, QStringLiteral("Holzfaserdämmplatte")), "") << name;
        }
        for (const char *name : {"AdvEdit_LayerName", "AdvEdit_Thickness", "AdvEdit_LayerUValue", "AdvEdit_Lambda",
                                 "AdvEdit_My1", "AdvEdit_Rho", "AdvEdit_R"}) {
            auto *field = editor->findChild<QLineEdit *>(QLatin1String(name));
            EXPECT_NE(field, nullptr) << name;
            if (field)
                EXPECT_EQ(onscreen::tooNarrow(field, 6), "") << name;
        }
        editor->hide();
        return KXModalResult::Cancel;
    };
    catalogue->pEditConstruction(construction);
}

// Only whole layers move, and the selection goes with them.
TEST_F(ConstructionEditor, LayersMoveWithTheSelectionAndSubLayersStay)
{
    TKXBPConstruction *construction = stored();
    TKXBPConstructionLayer *insulation = layer(construction, 9102, 16);
    layer(construction, 9103, 16, insulation);
    layer(construction, 9101, 20);
    onEditor = [&](TFormKXBPGuiConstruction *editor) -> int {
        selectRow(editor, 1);
        editor->AdvToolBarButton_DownClick();
        editor->AdvToolBarButton_UpClick();
        EXPECT_EQ(gridNames(editor), QStringList({"0:Dämmung", "0:Holzständer", "1:Beton"}));

        selectRow(editor, 2);
        editor->findChild<QAction *>(QStringLiteral("AdvToolBarButton_Up"))->trigger();
        EXPECT_EQ(gridNames(editor), QStringList({"0:Beton", "1:Dämmung", "1:Holzständer"}));
        EXPECT_EQ(editor->grid()->currentRow(), 0);
        editor->AdvToolBarButton_DownClick();
        EXPECT_EQ(gridNames(editor), QStringList({"0:Dämmung", "0:Holzständer", "1:Beton"}));
        EXPECT_EQ(editor->grid()->currentRow(), 2);
        return KXModalResult::Cancel;
    };
    catalogue->pEditConstruction(construction);
}

TEST_F(ConstructionEditor, SurfaceResistanceMenuSetsBothValues)
{
    TKXBPConstruction *construction = stored();
    onEditor = [&](TFormKXBPGuiConstruction *editor) -> int {
        const struct
        {
            const char *caption;
            const char *rsi;
            const char *rse;
        } cases[] = {{"Wärmestrom abwärts (Rsi=Rse)", "0,17", "0,17"}, {"Wärmestrom aufwärts", "0,1", "0,04"}};
        for (const auto &c : cases) {
            QAction *entry = nullptr;
            for (QAction *action : editor->resistanceMenu()->actions())
                if (action->text() == QString::fromUtf8(c.caption))
                    entry = action;
            EXPECT_NE(entry, nullptr) << c.caption;
            if (!entry)
                continue;
            entry->trigger();
            EXPECT_EQ(edit(editor, "AdvEdit_nRsi")->text(), c.rsi) << c.caption;
            EXPECT_EQ(edit(editor, "AdvEdit_nRse")->text(), c.rse) << c.caption;
            EXPECT_EQ(construction->GetnRsi().toDouble(), edit(editor, "AdvEdit_nRsi")->text().replace(',', '.').toDouble());
            EXPECT_EQ(construction->GetnRse().toDouble(), edit(editor, "AdvEdit_nRse")->text().replace(',', '.').toDouble());
        }
        EXPECT_EQ(editor->resistanceMenu()->actions().size(), 6);
        return KXModalResult::Cancel;
    };
    catalogue->pEditConstruction(construction);
}

// The layer takes the picked material's whole record: saving the construction writes the catalogue
// material's own catalogue, type and description back unchanged.
TEST_F(ConstructionEditor, SavingAPickedMaterialKeepsTheCatalogueMaterial)
{
    TKXBPConstruction *construction = stored();
    onEditor = [&](TFormKXBPGuiConstruction *editor) -> int {
        pickName = QStringLiteral("Dämmung");
        item(editor, "mnAddLayer")->trigger();
        selectRow(editor, 0);
        enter(editor, "AdvEdit_Thickness", QStringLiteral("12"));
        editor->accept();
        return KXModalResult::Ok;
    };
    catalogue->pEditConstruction(construction);
    EXPECT_EQ(value(QStringLiteral("SELECT iCatalog_ID || '/' || iMaterialType_ID || '/' || aDescription AS V FROM TKXBPMaterials "
                                   "WHERE iID = 9102"),
                    {}, QStringLiteral("V")),
              "2/2/Katalogtext");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) AS V FROM TKXBPConstructionLayer WHERE iConstruction_ID = 9500 AND "
                                   "iMaterials_ID = 9102 AND nThickness = 12 AND bDeleted = 'false'"),
                    {}, QStringLiteral("V")),
              "1");
}

// --- drawings ----------------------------------------------------------------------------------------------

TEST_F(ConstructionEditor, SectionFillsEachLayerInItsMaterialColour)
{
    TKXBPConstruction *construction = stored();
    layer(construction, 9101, 10);   // 0x0000FF: red
    layer(construction, 9102, 30);   // 0x00FF00: green
    QImage image(200, 100, QImage::Format_RGB32);
    ConstructionDrawing::pDrawConstruction(construction, image, false);
    // 10 of 40 cm: the first 50 pixels, edges black.
    EXPECT_EQ(image.pixelColor(0, 50), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(25, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(25, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::green));
    EXPECT_EQ(ConstructionDrawing::colorOf(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ConstructionDrawing::colorOf(0x123456), QColor(0x56, 0x34, 0x12));

    QImage empty(50, 50, QImage::Format_RGB32);
    empty.fill(Qt::black);
    ConstructionDrawing::pDrawConstruction(stored(), empty, true);
    EXPECT_EQ(empty.pixelColor(25, 25), QColor(Qt::white));
}

TEST_F(ConstructionEditor, ScaleAndTemperatureHeights)
{
    struct
    {
        double thickness, sum;
        int width, expected;
    } widths[] = {{10, 40, 200, 50}, {1, 3, 100, 33}, {5, 0, 100, 0}};
    for (const auto &w : widths)
        EXPECT_EQ(ConstructionDrawing::iLayerWidth(w.thickness, w.sum, w.width), w.expected) << w.thickness << "/" << w.sum;
    EXPECT_EQ(ConstructionDrawing::nScaleTop(20.0), 20.0);
    EXPECT_EQ(ConstructionDrawing::nScaleBottom(-10.0), -15.0);
    EXPECT_EQ(ConstructionDrawing::nScaleTop(18.7), 20.0);
    EXPECT_EQ(ConstructionDrawing::nScaleBottom(20.0), 10.0);
    EXPECT_EQ(ConstructionDrawing::iTemperatureY(20.0, 20.0, -15.0, 365, 15), 15);
    EXPECT_EQ(ConstructionDrawing::iTemperatureY(-15.0, 20.0, -15.0, 365, 15), 365);
    EXPECT_EQ(ConstructionDrawing::iTemperatureY(2.5, 20.0, -15.0, 365, 15), 190);
}

// Without heat flow every temperature is 20 °C: the red line runs at one height from inside to outside.
TEST_F(ConstructionEditor, TemperatureLineOfAConstructionWithUValueZeroIsFlat)
{
    material(9104, "Ohne Leitfähigkeit", 0.0, 0x00FF00);
    TKXBPConstruction *construction = stored();
    layer(construction, 9104, 10);
    construction->SetnRsi(TKXCurrency());
    construction->SetnRse(TKXCurrency());
    ASSERT_EQ(construction->GetnUValue(), TKXCurrency());
    QImage image(300, 200, QImage::Format_RGB32);
    ConstructionDrawing::pDrawTemperatureProfile(construction, image);
    const int y = ConstructionDrawing::iTemperatureY(20.0, 20.0, 10.0, 200, 15);
    const int lineStart = ConstructionDrawing::iScaleLabelRight(QFontMetrics(QPainter(&image).font()), 20.0, 10.0);
    for (int x : {lineStart + 1, lineStart + 10, 100, 250, 290, 299})
        EXPECT_EQ(image.pixelColor(x, y), QColor(Qt::red)) << x;
    for (int x : {100, 290})
        EXPECT_NE(image.pixelColor(x, y + 20), QColor(Qt::red)) << x;
}

// 20 °C inside, -10 °C outside: the scale runs from "+20°C" to "-15°C", and each label stands whole in the
// image, its sign included, with the temperature line starting right of the widest.
TEST_F(ConstructionEditor, TemperatureScaleLabelsStandWholeWithTheirSigns)
{
    TKXBPConstruction *construction = stored();
    layer(construction, 9101, 20);
    ASSERT_GT(construction->GetnUValue().toDouble(), 0.0);
    QImage image(400, 300, QImage::Format_RGB32);
    ConstructionDrawing::pDrawTemperatureProfile(construction, image);
    const auto inkIn = [&](int fromX, int toX, int fromY, int toY) {
        int ink = 0;
        for (int x = fromX; x <= toX; ++x)
            for (int y = std::max(0, fromY); y <= std::min(image.height() - 1, toY); ++y)
                ink += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
        return ink;
    };
    // Nothing is cut at the left edge: a sign or digit drawn from a negative x leaves ink in the first columns.
    EXPECT_EQ(inkIn(0, 1, 0, image.height() - 1), 0);
    const QFontMetrics metrics(QPainter(&image).font());
    const int labelRight = ConstructionDrawing::iScaleLabelRight(metrics, 20.0, -15.0);
    EXPECT_GE(labelRight, metrics.horizontalAdvance(QStringLiteral("-15°C")));
    // The minus of "-15°C" at the bottom and the plus of "+20°C" at the top are drawn.
    const int minusRight = labelRight - metrics.horizontalAdvance(QStringLiteral("15°C")) - 1;
    EXPECT_GT(inkIn(0, minusRight, image.height() - metrics.height(), image.height() - 1), 0);
    const int plusRight = labelRight - metrics.horizontalAdvance(QStringLiteral("20°C")) - 1;
    EXPECT_GT(inkIn(0, plusRight, 0, 15), 0);
    EXPECT_EQ(ConstructionDrawing::strScaleLabel(-10.0), QStringLiteral("-10°C"));
    EXPECT_EQ(ConstructionDrawing::strScaleLabel(5.0), QStringLiteral("+5°C"));
    EXPECT_EQ(ConstructionDrawing::strScaleLabel(-0.00001), QStringLiteral("0°C"));
}

TEST_F(ConstructionEditor, TypedNumbersAreReadLikeEveryField)
{
    TKXBPConstruction *construction = stored();
    bool typed = false;
    onEditor = [&](TFormKXBPGuiConstruction *editor) -> int {
        typed = true;
        typeEveryNumber(edit(editor, "AdvEdit_nUValue"), [construction] { return construction->GetnUValue(); },
                        [construction](TKXCurrency value) { construction->SetnUValue(value); });
        return KXModalResult::Cancel;
    };
    catalogue->pEditConstruction(construction);
    EXPECT_TRUE(typed);
}
