#pragma once

#include <QString>
#include <QStringList>

class QObject;

// The texts of a page beyond its captions. A caption line's name is a component's name, or a component's name,
// "." and the part of it the line sets:
//   "Hint"     the hint shown over the component,
//   "Items"    the entries of a list or combo box, "|" between them, in list order,
//   "Columns"  the column headers of a grid or tree, "|" between them, left to right.
// A line with more parts than the component has sets the ones there are; fewer leave the rest as they are.
// The texts a page sets itself while it runs (a verdict, a button that changes its word) are caption lines
// that name no component, which the page looks up when it sets them (PageHelpers::strCaption).
namespace ControlTexts {

QString strComponent(const QString &name);
QString strPart(const QString &name);
// Sets that part of the control; false for a part it does not know or a control without it.
bool bApplyPart(QObject *control, const QString &part, const QString &text);
// The text of the caption line of that name; the fallback when the lines have none.
QString strCaption(const QStringList &captionLines, const QString &name, const QString &fallback);

} // namespace ControlTexts
