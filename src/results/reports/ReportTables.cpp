#include "ReportTables.h"

#include "PropertyTreeModel.h"
#include "TKXDBObject.h"
#include "TKXFieldPropertyColumn.h"

namespace ReportTables {

QString strPropertyTable(TKXDBObject *object, int captionWidth, int valueWidth, const QList<Row> &rows)
{
    PropertyTreeModel table;
    table.bIsPropertyWindow = true;
    table.oAddColumn(QString(), QString(), 2, true, captionWidth);
    table.oAddColumn(QString(), QString(), 2, true, valueWidth)->setAlignment(Qt::AlignRight);
    for (const Row &row : rows)
        table.pAddPropertyRow(row.caption, row.property, row.digits, row.width);
    table.setContainerObject(object);
    PropertyTableRtfStyle style;
    style.dpi = 96;
    return table.strContentToRTF(style);
}

QString strListTable(TKXDBObject *container, const QList<Column> &columns, const ListOptions &options)
{
    PropertyTreeModel table;
    table.bShowContainerObject = options.showContainer;
    table.iChildLevels = options.childLevels;
    table.aFilter4Type = options.classFilter;
    for (const Column &column : columns) {
        TKXFieldPropertyColumn *added = table.oAddColumn(column.caption, column.property, column.digits, true, column.width);
        if (column.right)
            added->setAlignment(Qt::AlignRight);
    }
    table.setContainerObject(container);
    PropertyTableRtfStyle style;
    style.dpi = 96;
    return table.strContentToRTF(style);
}

QString strJoinTables(const QStringList &tables)
{
    if (tables.isEmpty())
        return {};
    QString joined = tables.first();
    joined.chop(1);
    for (qsizetype k = 1; k < tables.size(); ++k)
        joined += tables[k];
    return joined + QLatin1Char('}');
}

} // namespace ReportTables
