#pragma once

// What the user does with a page's controls, for widget tests: into and out of a field, typing, choosing
// from a list, the entries of a menu.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>

#include <gtest/gtest.h>

namespace user {

inline void enter(QWidget *field)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(field, &in);
}

// On to the next control: the field's exit.
inline void leave(QWidget *field)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

// Key by key into the field, replacing what it held; a line break is the return key.
inline void typeInto(QWidget *field, const QString &text)
{
    enter(field);
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->selectAll();
    for (const QChar c : text) {
        const bool lineBreak = c == QLatin1Char('\n');
        QKeyEvent press(QEvent::KeyPress, lineBreak ? Qt::Key_Return : 0, Qt::NoModifier,
                        lineBreak ? QStringLiteral("\r") : QString(c));
        QApplication::sendEvent(field, &press);
    }
}

// The entry of the ordinal chosen from the list.
inline void choose(QComboBox *combo, int ordinal)
{
    const int row = combo->findData(ordinal);
    ASSERT_GE(row, 0) << combo->objectName().toStdString() << " has no " << ordinal;
    combo->setCurrentIndex(row);
    emit combo->activated(row);
}

// The entry of exactly that text chosen from the list.
inline void chooseText(QComboBox *combo, const QString &text)
{
    const int row = combo->findText(text, Qt::MatchExactly);
    ASSERT_GE(row, 0) << combo->objectName().toStdString() << " has no " << text.toStdString();
    combo->setCurrentIndex(row);
    emit combo->activated(row);
}

// The menu's captions as it opens ("-" for a separator).
inline QStringList entries(QMenu *menu)
{
    emit menu->aboutToShow();
    QStringList captions;
    for (QAction *item : menu->actions())
        captions.append(item->isSeparator() ? QStringLiteral("-") : item->text());
    return captions;
}

// Opens the menu and runs the entry of that caption.
inline void run(QMenu *menu, const QString &caption)
{
    emit menu->aboutToShow();
    for (QAction *item : menu->actions())
        if (item->text() == caption) {
            item->trigger();
            return;
        }
    ADD_FAILURE() << "no entry " << caption.toStdString();
}

} // namespace user
