#include "ReportTables.h"

#include "PropertyTreeModel.h"
#include "TKXDBObject.h"
#include "TKXFieldPropertyColumn.h"

#include <functional>

namespace ReportTables {

Row row(const char *caption, const char *property, int width, int digits)
{
    return {QString::fromUtf8(caption), QString::fromLatin1(property), digits, width};
}

Row heading(const char *caption, int width)
{
    return {QString::fromUtf8(caption), QString(), 2, width};
}

Column column(const char *caption, const char *property, int width, bool right)
{
    return {QString::fromUtf8(caption), QString::fromLatin1(property), 2, width, right};
}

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

namespace {

// The table's RTF once `fill` has given the table its rows.
QString listTableText(const QList<Column> &columns, const ListOptions &options,
                      const std::function<void(PropertyTreeModel &)> &fill)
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
    fill(table);
    PropertyTableRtfStyle style;
    style.dpi = 96;
    return table.strContentToRTF(style);
}

} // namespace

QString strListTable(TKXDBObject *container, const QList<Column> &columns, const ListOptions &options)
{
    return listTableText(columns, options, [container](PropertyTreeModel &table) { table.setContainerObject(container); });
}

QString strListTable(const QList<TKXDBObject *> &rows, const QList<Column> &columns, const ListOptions &options)
{
    return listTableText(columns, options, [&rows](PropertyTreeModel &table) { table.setRowObjects(rows); });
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
