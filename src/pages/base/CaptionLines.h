#pragma once

#include <QStringList>

class QObject;
class QWidget;
class TKXLanguageObject;

// Caption lines (component name "=" text, or component name "." part "=" text, see ControlTexts) applied to
// the components of a widget that is not a page of its own adapter: the main window with its ribbon, menus
// and dock areas, or a part that several pages host. Every component of a name takes the text, since such
// a widget may show one component name more than once.
namespace CaptionLines {

void pApply(QWidget *root, const QStringList &captionLines);
// The captions the language holds for the widget's own class (and its bases), applied to it; nothing without
// a language.
void pApplyOwn(QWidget *widget, TKXLanguageObject *language);
// The caption lines applied to one widget applied to another that it hosts later (the main window's lines to
// a page made after the language was read).
void pApplyKept(const QWidget *from, QWidget *to);
// A text the widget sets while it runs (a command whose word changes with its state): the caption line of
// that name applied to it last, its own text when there is none.
QString strText(const QObject *root, const QString &name, const QString &ownText);

} // namespace CaptionLines
