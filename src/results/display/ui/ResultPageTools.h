#pragma once

#include <QStyledItemDelegate>

class QAbstractItemModel;
class QTreeView;

// Row fonts of the overview trees: rows on the top level bold and underlined, rows on the second level bold.
class ResultRowFontDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static int iLevel(const QModelIndex &index);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

namespace ResultPageTools {

// Asks for a file to save (title, filter, default suffix and proposed name as given) and writes the text
// into it as UTF-8. False when the user cancelled; a file that cannot be written is reported to the user.
bool bSaveText(const QString &title, const QString &filter, const QString &proposedName, const QString &text);

// Every row of a model (all levels, header captions first), cells joined by the separator.
QString strModelText(const QAbstractItemModel *model, QChar separator);

} // namespace ResultPageTools
