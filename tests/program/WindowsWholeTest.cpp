// Windows that open over the main window, on the small screen of 1280 x 800: the layered-construction editor
// fits it with its frame and shows every control whole; the transparent-construction dialog shows the values
// of the glazing it shows as chosen; the modelling assistant's window opens large enough for its values, with
// the whole building in its view, again at the size the user left it, and changes the project only for an input.
#include "AssembledProgram.h"

#include "TPanelBCViewerD3D.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

namespace {

class WindowsWhole : public AssembledProgram
{
protected:
    // What is wrong with the window as it opens: outside its screen with its frame, or a control of it not
    // whole on one of its tabs.
    static QStringList faultsOf(QWidget *window)
    {
        QStringList faults;
        if (const std::string off = onscreen::offScreen(window); !off.empty())
            faults << QString::fromStdString(off);
        onscreen::everyTab(window, [&](const QString &tabs) {
            for (const QString &fault : onscreen::layoutFaults(window))
                faults << tabs + QLatin1String(": ") + fault;
        });
        return faults;
    }
    // The modelling assistant's window ("LumoraAssistent" of "Editoren", offered while Shift and Ctrl are
    // held), looked at as it opens and closed by its title bar's button.
    void openAssistant(const std::function<void(QWidget *)> &look)
    {
        m_window->SetKeyboardState([] { return Qt::ShiftModifier | Qt::ControlModifier; });
        bool seen = false;
        onscreen::whenShown([](QWidget *w) { return w->objectName() == QLatin1String("FormLumoraAssistent"); },
                            [&](QWidget *window) {
                                seen = true;
                                look(window);
                                window->close();
                            },
                            [&] { pressMenuEntry("AdvToolBarMenuButton_General", QStringLiteral("Editoren/LumoraAssistent")); },
                            "the assistant's window");
        EXPECT_TRUE(seen);
    }
    // On the small screen, a new project's element page with a new wall and its new window; a new transparent
    // construction chosen for the window, its window worked by the step. The page, nil when it did not open.
    QWidget *windowWithNewGlazing(const std::function<void(QWidget *)> &step)
    {
        startOn(QSize(1280, 800));
        newProject();
        QWidget *page = openNode(QStringLiteral("Bauteile"));
        if (!page)
            return nullptr;
        auto *insert = page->findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Insert"));
        onscreen::pickFromMenuOf(insert, QStringLiteral("Neues Bauteil"));
        onscreen::pickFromMenuOf(insert, QStringLiteral("Fenster erfassen"));
        auto *glazingButton = page->findChild<QToolButton *>(QStringLiteral("SpeedButton_BPTransparentConstruction"));
        if (!glazingButton)
            return nullptr;
        bool seen = false;
        onscreen::whenShown(
            [](QWidget *w) { return w->objectName() == QLatin1String("FormKXBPGuiTransparentConstruction"); },
            [&](QWidget *form) {
                seen = true;
                step(form);
            },
            [&] { onscreen::pickFromMenuOf(glazingButton, QStringLiteral("Neue transparente Konstruktion wählen")); },
            "the transparent construction's window");
        return seen ? page : nullptr;
    }
    static void clickLine(QListWidget *list, const QString &text)
    {
        ASSERT_NE(list, nullptr);
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        ASSERT_NO_FATAL_FAILURE(onscreen::clickRow(list, list->indexFromItem(found.first())));
    }
};

// "Aufbauten" of the ribbon's "Datenbank", a new construction of the user's own catalogue: its editor
// ("Schichtaufbau") was 1 323 px wide, its title-bar buttons, the "..." after Rse, the layer table's columns
// after "Lambda" and the units of "Physikalische Daten" beyond the screen. Opened right after a click on the
// catalogue list, the list's delayed refresh came due while the editor was open and freed the new construction
// (the program crashed as the editor closed).
TEST_F(WindowsWhole, TheLayeredConstructionEditorFitsTheSmallScreenWithEveryControlWhole)
{
    ASSERT_NO_FATAL_FAILURE(startOn(QSize(1280, 800)));
    newProject();
    bool edited = false;
    QStringList faults;
    onscreen::whenShown(
        [](QWidget *w) { return w->objectName() == QLatin1String("FormKXBPGuiConstructionsNew"); },
        [&](QWidget *catalogue) {
            ASSERT_NO_FATAL_FAILURE(clickLine(catalogue->findChild<QListWidget *>(QStringLiteral("ListBox_Types")),
                                              QString::fromUtf8("Außenwand")));
            auto *kinds = catalogue->findChild<QListWidget *>(QStringLiteral("ListBox_SubTypes"));
            ASSERT_TRUE(kinds && kinds->count() > 0);
            ASSERT_NO_FATAL_FAILURE(onscreen::clickRow(kinds, kinds->model()->index(0, 0)));
            ASSERT_NO_FATAL_FAILURE(clickLine(catalogue->findChild<QListWidget *>(QStringLiteral("ListBox_Catalogs")),
                                              QStringLiteral("Eigene Aufbauten")));
            QToolButton *insert = nullptr;
            for (QToolButton *button : catalogue->findChildren<QToolButton *>())
                if (button->isVisible() && button->text().remove(QLatin1Char('&')) == QStringLiteral("Neu"))
                    insert = button;
            ASSERT_NE(insert, nullptr);
            onscreen::windowsOpenedBy([&] { onscreen::click(insert); },
                                      [&](QWidget *editor) {
                                          if (editor->objectName() != QLatin1String("FormKXBPGuiConstruction"))
                                              return;
                                          edited = true;
                                          // The user reads the window a while: the catalogue's refresh, asked for by
                                          // the click on its list just before, comes due meanwhile.
                                          QTest::qWait(500);
                                          EXPECT_LE(editor->frameGeometry().width(), 1280);
                                          EXPECT_LE(editor->frameGeometry().height(), 800);
                                          faults = faultsOf(editor);
                                      });
            catalogue->close();
        },
        [&] { pressMenuEntry("AdvToolBarMenuButton_Catalogues", QStringLiteral("Aufbauten")); }, "the catalogue of constructions");
    EXPECT_TRUE(edited) << "no construction editor opened";
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
    m_window->pEndWithoutQuestion();
}

// A new window's new transparent construction opens with the glazing its list shows chosen and that glazing's
// values beside it (it showed g 0,87 of single glazing); another glazing chosen shows its own values, and the
// element takes them.
TEST_F(WindowsWhole, TheTransparentConstructionDialogShowsTheValuesOfTheChosenGlazing)
{
    const QString triple = QString::fromUtf8("Dreischeiben-Wärmeschutzverglasung, Argon (g = 0,50)");
    QStringList faults;
    QWidget *page = windowWithNewGlazing([&](QWidget *form) {
        faults = faultsOf(form);
        auto *glazing = form->findChild<QComboBox *>(QStringLiteral("AdvComboBox_eGlazing"));
        const auto value = [form](const char *name) { return form->findChild<QLineEdit *>(QLatin1String(name))->text(); };
        ASSERT_NE(glazing, nullptr);
        EXPECT_EQ(glazing->currentText(), QString::fromUtf8("Zweischeiben-Wärmeschutzverglasung (g = 0,67)"));
        for (const char *name : {"AdvEdit_gValue", "AdvEdit_nG_tot", "AdvEdit_nG_Perpendicular"})
            EXPECT_EQ(value(name), QStringLiteral("0,67")) << name;
        EXPECT_EQ(value("AdvEdit_nUValue"), QStringLiteral("1,8"));
        ASSERT_NO_FATAL_FAILURE(onscreen::chooseFrom(glazing, triple));
        for (const char *name : {"AdvEdit_gValue", "AdvEdit_nG_tot", "AdvEdit_nG_Perpendicular"})
            EXPECT_EQ(value(name), QStringLiteral("0,5")) << name;
        EXPECT_EQ(value("AdvEdit_nUValue"), QStringLiteral("1,4"));
        QToolButton *accept = form->findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Save"));
        ASSERT_NO_FATAL_FAILURE(onscreen::click(accept));
    });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
    auto *shownGlazing = page->findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumGlazing"));
    ASSERT_NE(shownGlazing, nullptr);
    EXPECT_EQ(shownGlazing->currentText(), triple);
    EXPECT_EQ(page->findChild<QLineEdit *>(QStringLiteral("AdvEdit_nG_Perpendicular"))->text(), QStringLiteral("0,50"));
    m_window->pEndWithoutQuestion();
}

// The catalogue of constructions shows every type and kind whole on the small screen: the kinds of "Dach"
// ran under a sideways scroll bar ("Oberste Geschossdecke gegen unbeheizt…"). The walks over every window miss
// it twice: the kinds are listed only once a type is chosen, and a list's lines are all as wide as its widest,
// so no line is cut to the cell check; the sideways scroll bar tells.
TEST_F(WindowsWhole, TheCatalogueOfConstructionsShowsEveryKindWhole)
{
    ASSERT_NO_FATAL_FAILURE(startOn(QSize(1280, 800)));
    newProject();
    bool seen = false;
    onscreen::whenShown(
        [](QWidget *w) { return w->objectName() == QLatin1String("FormKXBPGuiConstructionsNew"); },
        [&](QWidget *catalogue) {
            seen = true;
            auto *types = catalogue->findChild<QListWidget *>(QStringLiteral("ListBox_Types"));
            auto *kinds = catalogue->findChild<QListWidget *>(QStringLiteral("ListBox_SubTypes"));
            ASSERT_TRUE(types && kinds);
            const auto expectWhole = [](QListWidget *list, const QString &shownFor) {
                EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << shownFor.toStdString();
                EXPECT_EQ(onscreen::cutCells(list).join(u'\n').toStdString(), "") << shownFor.toStdString();
            };
            expectWhole(types, QStringLiteral("types"));
            int withKinds = 0;
            for (int row = 0; row < types->count(); ++row) {
                const QString type = types->item(row)->text();
                ASSERT_NO_FATAL_FAILURE(clickLine(types, type));
                withKinds += kinds->count() > 0 ? 1 : 0;
                expectWhole(kinds, type);
            }
            EXPECT_GE(withKinds, 3);
            catalogue->close();
        },
        [&] { pressMenuEntry("AdvToolBarMenuButton_Catalogues", QStringLiteral("Aufbauten")); }, "the catalogue of constructions");
    EXPECT_TRUE(seen);
    m_window->pEndWithoutQuestion();
}

// A transparent construction with its U and g values entered (computed after DIN EN 13363) is shown on the
// window's tab with those values and "eigene Werte" for the glazing: the tab showed the glazing list's
// default "Zweischeiben-Wärmeschutzverglasung (g = 0,67)" beside g 0,60. Where the values come from the glazing,
// the tab names it (see above).
TEST_F(WindowsWhole, AWindowWithItsValuesEnteredShowsThemAndNoGlazingOfItsOwn)
{
    QWidget *page = windowWithNewGlazing([](QWidget *form) {
        const auto field = [form](const char *name) { return form->findChild<QLineEdit *>(QLatin1String(name)); };
        ASSERT_NO_FATAL_FAILURE(onscreen::fill(field("AdvEdit_aName"), QString::fromUtf8("Fenster 3-fach WSV g 0,60")));
        ASSERT_NO_FATAL_FAILURE(onscreen::tick(form->findChild<QCheckBox *>(QStringLiteral("CheckBox_bUValueUserDefined"))));
        for (const auto &[name, value] : {std::pair{"AdvEdit_nUValue", "1,1"}, std::pair{"AdvEdit_nG_tot", "0,6"},
                                          std::pair{"AdvEdit_nG_Perpendicular", "0,6"}})
            ASSERT_NO_FATAL_FAILURE(onscreen::fill(field(name), QString::fromLatin1(value))) << name;
        ASSERT_NO_FATAL_FAILURE(onscreen::click(form->findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Save"))));
    });
    ASSERT_NE(page, nullptr);
    const auto shown = [page](const char *name) { return page->findChild<QLineEdit *>(QLatin1String(name))->text(); };
    EXPECT_EQ(shown("AdvEdit_nU_Transparent"), QStringLiteral("1,10"));
    EXPECT_EQ(shown("AdvEdit_nG_tot"), QStringLiteral("0,60"));
    EXPECT_EQ(shown("AdvEdit_nG_Perpendicular"), QStringLiteral("0,60"));
    auto *shownGlazing = page->findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumGlazing"));
    ASSERT_NE(shownGlazing, nullptr);
    EXPECT_EQ(shownGlazing->currentText(), QStringLiteral("eigene Werte"));
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("Label_BPTransparentConstruction"))->text(),
              QString::fromUtf8("Fenster 3-fach WSV g 0,60"));
    m_window->pEndWithoutQuestion();
}

// The modelling assistant's window ("LumoraAssistent" of "Editoren", offered while Shift and Ctrl are held)
// opens nearly as large as the main window, inside the screen (it opened at 504 x 336 every time), and the
// next time at the size the user gave it.
TEST_F(WindowsWhole, TheAssistantsWindowOpensLargeAndAgainAtTheSizeItWasLeftAt)
{
    ASSERT_NO_FATAL_FAILURE(startOn(QSize(1280, 800)));
    newProject();
    const auto open = [&](const std::function<void(QWidget *)> &look) { openAssistant(look); };
    QSize given;
    open([&](QWidget *window) {
        EXPECT_EQ(onscreen::offScreen(window), std::string());
        EXPECT_GE(window->width(), m_window->width() * 8 / 10);
        EXPECT_GE(window->height(), m_window->height() * 8 / 10);
        given = window->size() - QSize(120, 80);
        window->resize(given);
        settle();
    });
    open([&](QWidget *window) { EXPECT_EQ(window->size(), given); });
    m_window->pEndWithoutQuestion();
}

// Opened and closed with nothing typed, the assistant's window leaves the project as it was: "Speichern"
// stayed lit after a mere look. A number typed into it and left with Tab is a change and lights it.
TEST_F(WindowsWhole, TheAssistantsWindowMarksTheProjectChangedOnlyForAnInput)
{
    ASSERT_NO_FATAL_FAILURE(startOn(QSize(1280, 800)));
    newProject();
    QAction *save = command(QStringLiteral("acProjectSave"));
    ASSERT_NE(save, nullptr);
    ASSERT_FALSE(save->isEnabled()) << "a new project starts unchanged";
    openAssistant([](QWidget *) { settle(); });
    settle();
    EXPECT_FALSE(save->isEnabled()) << "looking at the assistant changed the project";
    openAssistant([](QWidget *window) {
        auto *storeys = window->findChild<QLineEdit *>(QStringLiteral("AdvEdit_iStorys"));
        ASSERT_TRUE(storeys && storeys->isVisible());
        ASSERT_NO_FATAL_FAILURE(onscreen::click(storeys));
        ASSERT_NO_FATAL_FAILURE(onscreen::type(QStringLiteral("4")));
        QTest::keyClick(storeys, Qt::Key_Tab);
        settle();
    });
    settle();
    EXPECT_TRUE(save->isEnabled()) << "a typed number of storeys left the project unchanged";
    m_window->pEndWithoutQuestion();
}

// The three-dimensional view beside the assistant's tabs opens wide enough for the whole building: at the
// share the tabs' width left it, the body ran out at its right edge until the divider was dragged.
TEST_F(WindowsWhole, TheAssistantsViewOpensWithTheWholeBuildingInSight)
{
    for (const QSize screen : {QSize(1280, 800), QSize(1600, 1000)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
        ASSERT_NO_FATAL_FAILURE(startOn(screen));
        newProject();
        openAssistant([](QWidget *window) {
            settle();
            auto *view = window->findChild<TPanelBCViewerD3D *>();
            ASSERT_TRUE(view && view->isVisible());
            ASSERT_FALSE(view->scene().triangles.isEmpty());
            Trackball camera = view->camera();
            camera.setViewport(view->size());
            const QRectF inside = QRectF(QPointF(0, 0), QSizeF(view->size()));
            QRectF reach;
            for (const SceneTriangle &t : view->scene().triangles)
                for (const QVector3D &corner : {t.a, t.b, t.c})
                    reach |= QRectF(camera.project(corner), QSizeF(0.01, 0.01));
            EXPECT_TRUE(inside.contains(reach)) << "the body reaches " << reach.left() << " .. " << reach.right()
                                                << " x " << reach.top() << " .. " << reach.bottom() << " in a view of "
                                                << view->width() << " x " << view->height();
            // The tabs keep the room their controls ask for.
            EXPECT_EQ(faultsOf(window).join(u'\n').toStdString(), "");
        });
        m_window->pEndWithoutQuestion();
        m_window.reset();
        settle();
    }
}

} // namespace
