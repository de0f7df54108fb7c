#include "ProjectContextFakes.h"

QStringList &fake::log()
{
    static QStringList entries;
    return entries;
}
