#include "ProjectConstructionDelete.h"

#include "MessageDialogs.h"
#include "TKXBPConstruction.h"
#include "TQDConstructionsDB.h"

bool bDeleteProjectConstruction(TKXBPConstruction *construction, const QString &title)
{
    auto *collection = construction ? qobject_cast<TQDConstructionsDB *>(construction->oParent()) : nullptr;
    if (!collection)
        return false;
    if (collection->bIsConstructionUsed(construction)) {
        const int answer = iShowQuestionDialog(title, QStringLiteral("Aufbau löschen"),
                                               QStringLiteral("Der Aufbau wird noch in einem Bauteil verwendet.\n\r"
                                                              "Wollen Sie den ausgewählten Aufbau wirklich löschen?"),
                                               KXButtons::YesNo);
        if (answer != KXModalResult::Yes)
            return false;
        collection->pDeleteConstruction(construction);
        return true;
    }
    bool deleted = false;
    construction->pDeleteConfirmed(nullptr, deleted);
    return deleted;
}
