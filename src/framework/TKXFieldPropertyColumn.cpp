/*
 * Keeps a column's property text and the name list parsed from it in step.
 */
#include "TKXFieldPropertyColumn.h"

TKXFieldPropertyColumn::TKXFieldPropertyColumn(QObject *parent) : QObject(parent) {}

void TKXFieldPropertyColumn::SetaPropertyName(const QString &value)
{
    m_aPropertyName = value;
    m_names.clear();
    for (const QString &name : value.split(QLatin1Char(','))) {
        const QString trimmed = name.trimmed();
        // "a, ,b" gives the names "a" and "b".
        if (!trimmed.isEmpty())
            m_names.append(trimmed);
    }
}

#include "moc_TKXFieldPropertyColumn.cpp"
