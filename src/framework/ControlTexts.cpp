#include "ControlTexts.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QVariant>

namespace {

const QChar kPartMark = QLatin1Char('.');
const QChar kSeparator = QLatin1Char('|');

// A list or grid keeps its entries in an item model it owns; reaching it there keeps this layer free of widgets.
QAbstractItemModel *oOwnModel(QObject *control)
{
    if (auto *model = qobject_cast<QAbstractItemModel *>(control))
        return model;
    const QVariant property = control->property("model");
    if (auto *model = qobject_cast<QAbstractItemModel *>(property.value<QObject *>()))
        return model;
    return control->findChild<QAbstractItemModel *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

namespace ControlTexts {

QString strComponent(const QString &name)
{
    const qsizetype mark = name.indexOf(kPartMark);
    return mark < 0 ? name : name.left(mark);
}

QString strPart(const QString &name)
{
    const qsizetype mark = name.indexOf(kPartMark);
    return mark < 0 ? QString() : name.mid(mark + 1);
}

bool bApplyPart(QObject *control, const QString &part, const QString &text)
{
    if (!control)
        return false;
    if (part == QLatin1String("Hint")) {
        control->setProperty("toolTip", text);
        control->setProperty("statusTip", text);
        return true;
    }
    const bool items = part == QLatin1String("Items");
    if (!items && part != QLatin1String("Columns"))
        return false;
    QAbstractItemModel *model = oOwnModel(control);
    if (!model)
        return false;
    const QStringList texts = text.split(kSeparator);
    if (items) {
        const int rows = qMin(model->rowCount(), int(texts.size()));
        for (int row = 0; row < rows; ++row)
            model->setData(model->index(row, 0), texts.at(row), Qt::DisplayRole);
        return rows > 0;
    }
    const int columns = qMin(model->columnCount(), int(texts.size()));
    for (int column = 0; column < columns; ++column)
        model->setHeaderData(column, Qt::Horizontal, texts.at(column), Qt::DisplayRole);
    return columns > 0;
}

QString strCaption(const QStringList &captionLines, const QString &name, const QString &fallback)
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString &line : captionLines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return fallback;
}

} // namespace ControlTexts
