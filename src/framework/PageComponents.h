#pragma once

#include <QObject>
#include <QString>

// Components of a page by name. A page may host another page in one of its controls (a tab showing the
// page of a child list); the hosted page's components share names with the host's own ("AdvEdit_nL" on
// both), so a name is looked up among the page's own components first.
namespace PageComponents {

// The dynamic property that marks an object as a page.
inline constexpr char PageMark[] = "kxPage";

// The component of that name and type below root that is not part of a page hosted below root, depth
// first in child order; failing that, any component of that name and type below root; nil for none.
QObject *oFind(const QObject *root, const QString &name, const QMetaObject &type = QObject::staticMetaObject);

template <class T> T *find(const QObject *root, const QString &name)
{
    return static_cast<T *>(oFind(root, name, T::staticMetaObject));
}

} // namespace PageComponents
