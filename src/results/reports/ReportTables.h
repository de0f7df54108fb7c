#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TKXDBObject;

// The table texts of data sets: property tables written as RTF by the property grid's own table model,
// measured at a fixed 96 dpi so that a report never depends on the screen it was made on.
namespace ReportTables {

// One row of a property table: caption, the object's property (empty for a section heading), decimals
// and the row's width.
struct Row
{
    QString caption;
    QString property;
    int digits = 2;
    int width = 100;
};

// A row as the data sets write their tables: the caption as the source spells it (UTF-8), the property's
// name, the row's width and decimals.
Row row(const char *caption, const char *property, int width, int digits = 2);
// A section heading: a row with a caption and no property.
Row heading(const char *caption, int width);

// A caption column and a right-aligned value column of the given widths (pixels), one row per entry.
QString strPropertyTable(TKXDBObject *object, int captionWidth, int valueWidth, const QList<Row> &rows);

// One column of a list table: caption, the children's property (empty for a column left blank), decimals
// and width (pixels).
struct Column
{
    QString caption;
    QString property;
    int digits = 2;
    int width = 100;
    bool right = false;   // right-aligned
};

// A column as the data sets write their tables: the caption as the source spells it (UTF-8), the children's
// property (nil for a column left blank), the width and whether the values are right-aligned; two decimals.
Column column(const char *caption, const char *property, int width, bool right = false);

// Which objects a list table shows: the container itself as the first row, children down to that many
// levels below each row, only objects of the quoted class names (all when empty).
struct ListOptions
{
    bool showContainer = false;
    int childLevels = 0;
    QString classFilter;
};

// A row per child of the container, a column per entry.
QString strListTable(TKXDBObject *container, const QList<Column> &columns, const ListOptions &options = {});
// The same with the given objects as the rows, without a container; the objects are only read.
QString strListTable(const QList<TKXDBObject *> &rows, const QList<Column> &columns, const ListOptions &options = {});

// Several table texts as one: the first without its last character (its closing brace), the further
// ones as they are, then a closing brace.
QString strJoinTables(const QStringList &tables);

} // namespace ReportTables
