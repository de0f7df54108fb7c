// A page's own "Speichern" after the project was saved from the ribbon: saving left the page's field, so its
// edit is in the saved project and the page's command goes dark as the ribbon's does.
#include "AssembledProgram.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

class PageSaveCommands : public AssembledProgram
{
protected:
    // The page's commands that can be on: its actions that a tool button shows.
    static QList<QAction *> commandsOf(QWidget *page)
    {
        QList<QAction *> commands;
        for (QToolButton *button : page->findChildren<QToolButton *>())
            if (QAction *action = button->defaultAction(); action && !commands.contains(action))
                commands << action;
        return commands;
    }
    // The first field of the page on show that a user can type into, else its first check box.
    static QWidget *firstField(QWidget *page)
    {
        const auto usable = [](QWidget *w) { return w->isVisible() && w->isEnabled() && onscreen::unusable(w).empty(); };
        for (QLineEdit *edit : page->findChildren<QLineEdit *>())
            if (usable(edit) && !edit->isReadOnly() && onscreen::isControl(edit))
                return edit;
        for (QCheckBox *box : page->findChildren<QCheckBox *>())
            if (usable(box))
                return box;
        return nullptr;
    }
};

// On every page of the tutorial, a number typed into its first field (or a click on its first check box) lights
// commands of the page ("Speichern"); with the field still holding the focus the ribbon's "Speichern" is
// pressed: each of them is dark then, as the ribbon's is.
TEST_F(PageSaveCommands, ThePagesOwnSpeichernGoesDarkWhenTheRibbonSaves)
{
    ASSERT_NO_FATAL_FAILURE(openInstalledTutorial());
    QStringList checked;
    for (QTreeWidgetItem *item : nodesOf(tree())) {
        const QString node = item->text(0);
        QWidget *page = openNode(item);
        if (!page)
            continue;
        QWidget *field = firstField(page);
        if (!field)
            continue;
        QList<QAction *> dark;
        for (QAction *action : commandsOf(page))
            if (!action->isEnabled())
                dark << action;
        ASSERT_NO_FATAL_FAILURE(onscreen::click(field));
        if (qobject_cast<QLineEdit *>(field))
            ASSERT_NO_FATAL_FAILURE(onscreen::type(QStringLiteral("12")));
        QStringList lit;
        for (QAction *action : dark)
            if (action->isEnabled())
                lit << action->objectName();
        if (lit.isEmpty())
            continue;
        checked << node + QLatin1String(": ") + lit.join(QLatin1Char(','));
        ASSERT_TRUE(command(QStringLiteral("acProjectSave"))->isEnabled()) << node.toStdString();
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("acProjectSave")));
        EXPECT_FALSE(command(QStringLiteral("acProjectSave"))->isEnabled()) << node.toStdString();
        for (QAction *action : dark)
            EXPECT_FALSE(action->isEnabled()) << node.toStdString() << ": " << action->objectName().toStdString()
                                              << " stays lit after the project was saved";
    }
    std::printf("%s\n", qPrintable(checked.join(QLatin1String(" | "))));
    EXPECT_GE(checked.size(), 5) << checked.join(QLatin1String(" | ")).toStdString();
    EXPECT_TRUE(loggedProblems().isEmpty()) << loggedProblems().join(" / ").toStdString();
}

} // namespace
