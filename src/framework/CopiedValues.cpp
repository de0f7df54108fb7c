#include "CopiedValues.h"

#include "TKXDBObject.h"

#include <QScopeGuard>

void loadCopiedValues(TKXDBObject *copy, const NameValueList &lines)
{
    if (!copy)
        return;
    const bool wasLoading = copy->bLoading();
    copy->SetbLoading(true);
    const auto restore = qScopeGuard([&] { copy->SetbLoading(wasLoading); });
    copy->pLoadFromStrings(lines);
}
