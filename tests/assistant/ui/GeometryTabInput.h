#pragma once

// The user's edits in the trees of the geometry tab, wherever the tab is shown: on its own or on the
// assistant page.

#include "LumoraGeometryTab.h"
#include "TEditFrame_Calculator.h"
#include "TKXPropertyTree.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace geometryinput {

using Topic = LumoraGeometryTab::Topic;

inline QModelIndex cell(const LumoraGeometryTab *tab, Topic topic, int row, int column = 1)
{
    return tab->tree(topic)->model()->index(row, column);
}

// The editor open in the topic's tree; nil for none.
inline QWidget *openEditor(const LumoraGeometryTab *tab, Topic topic)
{
    for (QWidget *editor : tab->tree(topic)->viewport()->findChildren<QWidget *>(QStringLiteral("INTREE")))
        if (editor->isVisible())
            return editor;
    return nullptr;
}

// Makes the row of the shown tree current and lets the posted edit start; the open editor, nil for none.
// An editor the tree opened on its own when it took the focus is left with Escape first.
inline QWidget *focusRow(LumoraGeometryTab *tab, Topic topic, int row)
{
    tab->pShowTopic(topic);
    if (QWidget *open = openEditor(tab, topic)) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(open, &escape);
        QApplication::processEvents();
    }
    TKXPropertyTree *tree = tab->tree(topic);
    tree->setFocus();
    tree->setCurrentIndex(cell(tab, topic, row, 0));
    QApplication::processEvents();
    return openEditor(tab, topic);
}

// Types the text into the open editor's value and ends the edit with Enter, as the user does.
inline void enter(QWidget *editor, const QString &value)
{
    auto *frame = qobject_cast<TEditFrame_Calculator *>(editor);
    ASSERT_NE(frame, nullptr);
    QLineEdit *field = frame->spinEdit()->findChild<QLineEdit *>();
    field->setText(value);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QApplication::processEvents();
}

inline void type(LumoraGeometryTab *tab, Topic topic, int row, const QString &value)
{
    enter(focusRow(tab, topic, row), value);
}

} // namespace geometryinput
