#include "DormerDialogFixture.h"

#include "InEnglish.h"
#include "KXPopupMenu.h"
#include "NameValueCodec.h"
#include "TEditFrame_Calculator.h"
#include "TKXPropertyTree.h"
#include "TQDBCDormer.h"
#include "TVLConstruction.h"
#include "TVLSurface.h"
#include "UserInput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace {

using user::leave;
using user::typeInto;

QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

QStringList namesOf(const QList<TVLConstruction *> &constructions)
{
    QStringList names;
    for (const TVLConstruction *one : constructions)
        names.append(one->GetaName());
    return names;
}

// The dialog without a view: these tests run on the offscreen platform, which has no OpenGL windows.
class DormerDialog : public DormerDialogFixture
{
protected:
    void SetUp() override
    {
        previousFactory = TFormGaubenassistent::installViewFactory([](QWidget *) { return nullptr; });
        DormerDialogFixture::SetUp();
    }
    void TearDown() override
    {
        DormerDialogFixture::TearDown();
        TFormGaubenassistent::installViewFactory(previousFactory);
    }
    QString text(const char *edit) const { return find<QLineEdit>(edit)->text(); }
    QAction *typeItem(const char *name) const { return find<QAction>(name); }
    // The constructions of the part's folder of that group.
    QList<TVLConstruction *> folder(qint32 group) const
    {
        QList<TVLConstruction *> list;
        for (TKXDBObject *child : part->oGetUsedConstructions()->oGetFolderOfGroup(group)->children())
            if (auto *one = qobject_cast<TVLConstruction *>(child))
                list.append(one);
        return list;
    }
    QList<QObject *> parameterRows() const
    {
        QList<QObject *> rows;
        for (TKXDBObject *child : dormer->oGetParameters()->children())
            rows.append(child);
        return rows;
    }

    DormerViewFactory previousFactory;
};

TEST_F(DormerDialog, ShowsTheDormerOnceMadeAndKeptForTheNextShowing)
{
    TFormGaubenassistent *first = show();
    ASSERT_TRUE(first);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Gaubenassistent"));
    EXPECT_EQ(context->oGetAdapter(QStringLiteral("TBAGaubenAssistent"))->strGetGUIName(),
              QStringLiteral("FormGaubenAssistent"));
    EXPECT_EQ(first->oGetDormer(), dormer);
    EXPECT_EQ(first->oGetView(), nullptr);

    auto *pager = find<QTabWidget>("AdvOfficePager_Gaube");
    ASSERT_EQ(pager->count(), 2);
    EXPECT_EQ(pager->tabText(0), QStringLiteral("Geometrie"));
    EXPECT_EQ(pager->tabText(1), QStringLiteral("Erzeugte Flächen"));
    EXPECT_EQ(find<QGroupBox>("AdvGroupBox_Bauteilaufbauten")->title(),
              QStringLiteral("Bauteilaufbauten und Fensterfläche der Gaube"));
    EXPECT_EQ(find<QGroupBox>("AdvGroupBox_Gaubeneigenschaften")->title(), QStringLiteral("Gaubeneigenschaften"));
    EXPECT_EQ(find<QToolButton>("AdvToolBarButton_Gaubentyp")->menu()->actions().size(), 3);

    // The new dormer is a gable dormer; the fields show its body's totals.
    const TQDBCDormer *body = dormer->oGetDormer();
    EXPECT_TRUE(typeItem("mnItem_Giebelgaube")->isChecked());
    EXPECT_EQ(find<QToolButton>("AdvToolBarButton_Gaubentyp")->text(), QStringLiteral("Giebelgaube"));
    EXPECT_EQ(text("AdvEdit_Gaubenwaende"), NameValueCodec::strFormatFixed(body->GetnGaubenwaende().raw()));
    EXPECT_NE(text("AdvEdit_Gaubendach"), QStringLiteral("0"));
    EXPECT_EQ(text("AdvEdit_Abzugsflaeche"), NameValueCodec::strFormatFixed(dormer->nGetRoofCutOut().raw()));
    EXPECT_EQ(text("AdvEdit_Volumenzuschlag"), NameValueCodec::strFormatFixed(body->nGetVolumeFixed().raw()));
    EXPECT_EQ(text("AdvEdit_Anzahl"), QStringLiteral("1"));
    EXPECT_EQ(text("AdvEdit_Fensterflaeche"), QStringLiteral("0"));
    EXPECT_TRUE(find<QLineEdit>("AdvEdit_Gaubenwaende")->isReadOnly());

    // The parameter grid holds the dormer's parameters, the lists the part's constructions of their kind.
    auto *grid = find<TKXPropertyTree>("KXPropertyTree_Parameter");
    EXPECT_EQ(grid->GetoContainerObject(), dormer->oGetParameters());
    EXPECT_EQ(grid->model()->rowCount(), dormer->oGetParameters()->children().size());
    const std::pair<const char *, qint32> lists[] = {{"ComboBox_Gaubenwand", AssistantGroup::DormerSideWall},
                                                     {"ComboBox_Gaubendach", AssistantGroup::DormerRoof},
                                                     {"ComboBox_Gaubenfenster", AssistantGroup::Window}};
    for (int i = 0; i < 3; ++i) {
        auto *combo = find<QComboBox>(lists[i].first);
        EXPECT_EQ(itemTexts(combo), namesOf(folder(lists[i].second))) << lists[i].first;
        EXPECT_EQ(combo->currentText(), dormer->oGetConstruction(i)->GetaName()) << lists[i].first;
    }

    // Hidden, the dialog writes what was typed and stays; shown again, it is the same dialog, loaded afresh.
    typeInto(find<QLineEdit>("AdvEdit_Anzahl"), QStringLiteral("4"));
    context->oGetAdapter(QStringLiteral("TBAGaubenAssistent"))->pHide();
    EXPECT_EQ(dormer->GetiGaubenAnzahl(), 4);
    dormer->SetiGaubenAnzahl(2);
    EXPECT_EQ(show(), first);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(text("AdvEdit_Anzahl"), QStringLiteral("2"));
}

// The side's dormer menu opens the dialog on the dormer it names, or on the new one.
TEST_F(DormerDialog, TheSidesDormerMenuOpensTheDialog)
{
    auto *side = qobject_cast<TVLGroundPlanEdge *>(part->oFindEdge(QStringLiteral("nA")));
    KXPopupMenu menu;
    side->pFillDormerMenu(menu);
    ASSERT_TRUE(menu.trigger(QStringLiteral("Neue_Gaube")));
    ASSERT_EQ(side->oGetGaubenContainer()->dormers().size(), 2);
    TVLGaubenModel *added = side->oGetGaubenContainer()->dormers().constLast();
    EXPECT_EQ(runs, 1);
    auto *adapter = qobject_cast<TBAGaubenAssistent *>(context->oGetAdapter(QStringLiteral("TBAGaubenAssistent")));
    auto *shown = dynamic_cast<TFormGaubenassistent *>(adapter->oGetForm());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->oGetDormer(), added);

    side->pFillDormerMenu(menu);
    ASSERT_TRUE(menu.trigger(QStringLiteral("Gaube_bearbeiten0")));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(adapter->oGetForm(), shown);
    EXPECT_EQ(shown->oGetDormer(), dormer);
}

struct TypeCase
{
    const char *item;
    const char *caption;
    qint32 type;
};

class DormerType : public DormerDialog, public ::testing::WithParamInterface<TypeCase>
{
};

// Each item sets its type, takes the mark and the button's caption, and the dialog shows the rebuilt body.
TEST_P(DormerType, TheMenuItemRebuildsTheDormer)
{
    const TypeCase &c = GetParam();
    // Start from another type, so that every item really changes it.
    dormer->SetiGaubenTyp(c.type == GeometryEnums::dtPent ? GeometryEnums::dtGable : GeometryEnums::dtPent);
    dormer->pRebuildDormer();
    ASSERT_TRUE(show());
    typeItem(c.item)->trigger();
    EXPECT_EQ(dormer->GetiGaubenTyp(), c.type);
    for (const char *name : {"mnItem_Giebelgaube", "mnItem_Schleppgaube", "mnItem_Spitzgaube"})
        EXPECT_EQ(typeItem(name)->isChecked(), QLatin1String(name) == QLatin1String(c.item)) << name;
    EXPECT_EQ(find<QToolButton>("AdvToolBarButton_Gaubentyp")->text(), QString::fromUtf8(c.caption));
    const TQDBCDormer *body = dormer->oGetDormer();
    EXPECT_EQ(text("AdvEdit_Gaubenwaende"), NameValueCodec::strFormatFixed(body->GetnGaubenwaende().raw()));
    EXPECT_EQ(text("AdvEdit_Gaubendach"), NameValueCodec::strFormatFixed(body->GetnGaubendach().raw()));
    // The grid shows the new type's parameter list.
    EXPECT_EQ(find<TKXPropertyTree>("KXPropertyTree_Parameter")->model()->rowCount(),
              dormer->oGetParameters()->children().size());
}

INSTANTIATE_TEST_SUITE_P(Items, DormerType,
                         ::testing::Values(TypeCase{"mnItem_Giebelgaube", "Giebelgaube", GeometryEnums::dtGable},
                                           TypeCase{"mnItem_Schleppgaube", "Schleppgaube", GeometryEnums::dtPent},
                                           TypeCase{"mnItem_Spitzgaube", "Spitzgaube", GeometryEnums::dtSharp}));

// A pointed dormer has no roof of its own; its walls are the front and the two triangular halves.
TEST_F(DormerDialog, APointedDormerShowsNoRoofAndItsWalls)
{
    ASSERT_TRUE(show());
    typeItem("mnItem_Spitzgaube")->trigger();
    EXPECT_EQ(text("AdvEdit_Gaubendach"), QStringLiteral("0"));
    EXPECT_EQ(text("AdvEdit_Gaubenwaende"), QStringLiteral("5,7526"));
    // Width, front height and roof pitch are all it takes.
    QStringList names;
    for (TKXDBObject *row : dormer->oGetParameters()->children())
        names.append(qobject_cast<TVLGeometricParameter *>(row)->GetaName());
    EXPECT_EQ(names.size(), 3) << names.join(u',').toStdString();
}

TEST_F(DormerDialog, CountAndWindowAreaLandWhenTheirFieldsAreLeft)
{
    ASSERT_TRUE(show());
    const TKXCurrency oneCutOut = dormer->nGetRoofCutOut();
    auto *count = find<QLineEdit>("AdvEdit_Anzahl");
    typeInto(count, QStringLiteral("3"));
    EXPECT_EQ(dormer->GetiGaubenAnzahl(), 1);
    part->SetbChanged(false);
    leave(count);
    EXPECT_EQ(dormer->GetiGaubenAnzahl(), 3);
    EXPECT_TRUE(part->GetbChanged());
    EXPECT_EQ(text("AdvEdit_Abzugsflaeche"), NameValueCodec::strFormatFixed((oneCutOut * 3.0).raw()));

    auto *window = find<QLineEdit>("AdvEdit_Fensterflaeche");
    typeInto(window, QStringLiteral("1,5"));
    EXPECT_EQ(dormer->GetnA_Fenster(), TKXCurrency());
    leave(window);
    EXPECT_EQ(dormer->GetnA_Fenster(), TKXCurrency(1.5));
    EXPECT_EQ(window->text(), QStringLiteral("1,5"));
    EXPECT_EQ(count->text(), QStringLiteral("3"));
    // The dormer was rebuilt: its front carries the window.
    TVLSurface *front = nullptr;
    for (TVLSurface *one : dormer->oGetSurfaces()->surfaces())
        if (one->GetaName().startsWith(QStringLiteral("Gaubenfront")))
            front = one;
    ASSERT_TRUE(front);
    ASSERT_EQ(front->openings().size(), 1);
    EXPECT_EQ(front->openings().at(0)->GetnWallArea(), TKXCurrency(1.5));
    // The grid holds the rebuilt parameters, not the freed ones.
    EXPECT_EQ(find<TKXPropertyTree>("KXPropertyTree_Parameter")->model()->rowCount(), parameterRows().size());
}

// Loading fills lists and fields whose signals fire; none of that, and no edit that arrives meanwhile, may
// write into the dormer.
TEST_F(DormerDialog, EditsWhileLoadingChangeNothing)
{
    TVLConstructionContainer *constructions = part->oGetUsedConstructions();
    TVLConstruction *second = constructions->oAddConstruction(constructions->oGetFolderOfGroup(AssistantGroup::DormerSideWall));
    ASSERT_TRUE(second);
    dormer->SetoConstructionGaubenwand(second);
    ASSERT_TRUE(show());
    part->SetbChanged(false);
    const QList<QObject *> rows = parameterRows();
    const QString guid = dormer->GetaConstructionGaubenwandGUID();

    // The user's edits reach the dialog while it fills the roof list.
    auto *walls = find<QComboBox>("ComboBox_Gaubenwand");
    auto *window = find<QLineEdit>("AdvEdit_Fensterflaeche");
    bool edited = false;
    QObject::connect(find<QComboBox>("ComboBox_Gaubendach"), &QComboBox::currentIndexChanged, form, [&] {
        if (!form->bLoading() || edited)
            return;
        edited = true;
        typeItem("mnItem_Spitzgaube")->trigger();
        walls->setCurrentIndex(0);
        typeInto(window, QStringLiteral("2"));
        leave(window);
    });
    form->pLoadDormer(dormer);
    EXPECT_TRUE(edited);
    EXPECT_FALSE(part->GetbChanged());
    EXPECT_EQ(dormer->GetiGaubenTyp(), GeometryEnums::dtGable);
    EXPECT_EQ(dormer->oGetConstruction(0), second);
    EXPECT_EQ(dormer->GetaConstructionGaubenwandGUID(), guid);
    EXPECT_EQ(dormer->GetnA_Fenster(), TKXCurrency());
    EXPECT_EQ(parameterRows(), rows);   // not rebuilt
}

TEST_F(DormerDialog, AFreeFormDormerLoadsWithNoTypeMarked)
{
    dormer->SetiGaubenTyp(GeometryEnums::dtComplex);
    dormer->pRebuildDormer();
    ASSERT_TRUE(show());
    for (const char *name : {"mnItem_Giebelgaube", "mnItem_Schleppgaube", "mnItem_Spitzgaube"})
        EXPECT_FALSE(typeItem(name)->isChecked()) << name;
    EXPECT_EQ(find<QToolButton>("AdvToolBarButton_Gaubentyp")->text(), QStringLiteral("Gaubentyp"));
    EXPECT_EQ(dormer->GetiGaubenTyp(), GeometryEnums::dtComplex);
}

// Choosing a construction sets it (kept by its GUID through saving) and the dormer's surfaces take it.
TEST_F(DormerDialog, AChosenConstructionIsTheDormersAndItsSurfaces)
{
    TVLConstructionContainer *constructions = part->oGetUsedConstructions();
    TVLConstruction *second = constructions->oAddConstruction(constructions->oGetFolderOfGroup(AssistantGroup::DormerSideWall));
    ASSERT_TRUE(second);
    second->SetaName(QStringLiteral("Holzständer"));
    ASSERT_TRUE(show());
    part->SetbChanged(false);
    auto *walls = find<QComboBox>("ComboBox_Gaubenwand");
    walls->setCurrentIndex(walls->findText(QStringLiteral("Holzständer")));
    EXPECT_EQ(dormer->oGetConstruction(0), second);
    EXPECT_EQ(dormer->GetaConstructionGaubenwandGUID(), second->GetaGUID());
    EXPECT_TRUE(part->GetbChanged());
    for (TVLSurface *one : dormer->oGetSurfaces()->surfaces())
        if (!one->GetaName().startsWith(QStringLiteral("Gaubendach")))
            EXPECT_EQ(one->oGetConstruction(), second) << one->GetaName().toStdString();

    // The surfaces page lists the dormer's surfaces.
    find<QTabWidget>("AdvOfficePager_Gaube")->setCurrentIndex(1);
    auto *surfaces = find<TKXPropertyTree>("KXPropertyTree_Flaechen");
    EXPECT_EQ(surfaces->GetoContainerObject(), dormer->oGetSurfaces());
    EXPECT_GE(surfaces->model()->rowCount(), 3);
}

// Closing writes an edit still open in the parameter grid; the dormer is rebuilt from it.
TEST_F(DormerDialog, ClosingWritesTheGridsOpenEdit)
{
    ASSERT_TRUE(show());
    auto *grid = find<TKXPropertyTree>("KXPropertyTree_Parameter");
    TVLGeometricParameter *width = nullptr;
    int row = 0;
    for (; row < grid->model()->rowCount(); ++row)
        if (auto *one = qobject_cast<TVLGeometricParameter *>(grid->oObjectAt(grid->model()->index(row, 0)));
            one && one->GetaName() == QLatin1String("nWidthDown")) {
            width = one;
            break;
        }
    ASSERT_TRUE(width);
    // The grid opens the value's editor when its row becomes current.
    form->show();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, 0));
    QApplication::processEvents();
    QWidget *editor = grid->indexWidget(grid->model()->index(row, 1));
    ASSERT_TRUE(editor);
    auto *frame = qobject_cast<TEditFrame_Calculator *>(editor);
    auto *field = frame ? frame->spinEdit()->findChild<QLineEdit *>() : qobject_cast<QLineEdit *>(editor);
    ASSERT_TRUE(field);
    field->setText(QStringLiteral("3"));
    form->mnItem_AcceptClick();
    EXPECT_EQ(dormer->oGetDormer()->GetnWidthDown(), 3.0);
    QCoreApplication::processEvents();
    // Rebuilt and shown again with the new width.
    EXPECT_EQ(text("AdvEdit_Gaubenwaende"), NameValueCodec::strFormatFixed(dormer->oGetDormer()->GetnGaubenwaende().raw()));
}

using DormerDialogInEnglish = InEnglish<DormerDialog>;

TEST_F(DormerDialogInEnglish, CaptionsGroupsTabsAndTypeMenuAreEnglish)
{
    ASSERT_TRUE(show());
    auto *pager = find<QTabWidget>("AdvOfficePager_Gaube");
    EXPECT_EQ(pager->tabText(0), "Geometry");
    EXPECT_EQ(pager->tabText(1), "Generated surfaces");
    EXPECT_EQ(find<QGroupBox>("AdvGroupBox_Bauteilaufbauten")->title(), "Constructions and window area of the dormer");
    EXPECT_EQ(find<QGroupBox>("AdvGroupBox_Gaubeneigenschaften")->title(), "Dormer properties");
    EXPECT_EQ(find<QLabel>("Label_AdvEdit_Anzahl")->text(), "Number of identical dormers");
    EXPECT_EQ(typeItem("mnItem_Schleppgaube")->text(), "Shed dormer");
    // The type button names the dormer's type in the menu's words, or asks for one in English.
    QStringList shown = {"Dormer type"};
    for (const char *item : {"mnItem_Giebelgaube", "mnItem_Schleppgaube", "mnItem_Spitzgaube"})
        shown.append(typeItem(item)->text());
    EXPECT_TRUE(shown.contains(find<QToolButton>("AdvToolBarButton_Gaubentyp")->text()));
}

} // namespace
