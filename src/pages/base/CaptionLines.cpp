#include "CaptionLines.h"

#include "ControlTexts.h"
#include "PageHelpers.h"
#include "TKXLanguageObject.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QAbstractButton>
#include <QVariant>

namespace {

// The caption lines applied last, kept on the widget for the texts it sets later.
constexpr char kCaptionsProperty[] = "kxCaptionLines";

void pSetCaption(QObject *control, const QString &text)
{
    if (auto *action = qobject_cast<QAction *>(control)) {
        action->setText(text);
        // A submenu's item and the submenu share the name; the menu keeps its title in step.
        if (QMenu *menu = action->menu())
            menu->setTitle(text);
    } else if (auto *menu = qobject_cast<QMenu *>(control)) {
        menu->setTitle(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(text);
    } else if (auto *dock = qobject_cast<QDockWidget *>(control)) {
        dock->setWindowTitle(text);
    } else if (auto *bar = qobject_cast<QToolBar *>(control)) {
        // A ribbon group shows its caption in the label under its tool bar.
        bar->setWindowTitle(text);
        if (QWidget *group = bar->parentWidget())
            if (auto *label = group->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
                label->setText(text);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    } else {
        PageHelpers::bSetBoxOrTabCaption(control, text);
    }
}

} // namespace

namespace CaptionLines {

void pApply(QWidget *root, const QStringList &captionLines)
{
    if (!root)
        return;
    root->setProperty(kCaptionsProperty, captionLines);
    for (const QString &line : captionLines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq);
        const QString text = line.mid(eq + 1);
        const QString name = ControlTexts::strComponent(key);
        const QString part = ControlTexts::strPart(key);
        // Every object of that name: a submenu's item and its menu are two objects of one name.
        for (QObject *control : root->findChildren<QObject *>(name)) {
            if (part.isEmpty())
                pSetCaption(control, text);
            else
                ControlTexts::bApplyPart(control, part, text);
        }
    }
}

void pApplyOwn(QWidget *widget, TKXLanguageObject *language)
{
    if (!widget || !language)
        return;
    QStringList captions;
    language->pFillCaptions(captions, widget);
    pApply(widget, captions);
}

void pApplyKept(const QWidget *from, QWidget *to)
{
    if (!from || !to)
        return;
    const QStringList lines = from->property(kCaptionsProperty).toStringList();
    if (!lines.isEmpty())
        pApply(to, lines);
}

QString strText(const QObject *root, const QString &name, const QString &ownText)
{
    if (!root)
        return ownText;
    return ControlTexts::strCaption(root->property(kCaptionsProperty).toStringList(), name, ownText);
}

} // namespace CaptionLines
