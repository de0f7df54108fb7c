#pragma once

#include "TKXCurrency.h"

#include <QString>

class TKXBusinessObject;

// What the owner of an area or volume list asks of it. The lists are owned by a zone or a construction
// element without being their children; their classes live above the model.
class CalculatorList
{
public:
    virtual ~CalculatorList() = default;
    // The list's total (area or volume).
    virtual TKXCurrency nGetTotal() = 0;
    // The rows joined into one formula.
    virtual QString strGetFormula() = 0;
    virtual bool bHasRows() const = 0;
};

namespace CalculatorLists {

// The node of each list below its owner's node.
inline const QString AreaNode = QStringLiteral(",KXShapes");
inline const QString GrossVolumeNode = QStringLiteral(",KXBruttoVolumes");
inline const QString NetVolumeNode = QStringLiteral(",KXNettoVolumes");

// The owner's list of exactly that class whose node ends in node; nil when it has none.
TKXBusinessObject *oFind(const TKXBusinessObject *owner, const char *className, const QString &node);
// The same list, made empty when the owner has none; nil outside a project context or for an unknown class.
TKXBusinessObject *oGetOrCreate(TKXBusinessObject *owner, const char *className, const QString &node);
// Notes the list under its owner (its parent object), by which the owner finds it; each list calls it when
// it gets its owner.
void pNoteOwner(TKXBusinessObject *list);
// Writes every list noted under the owner, each with its rows.
void pSaveOwned(const TKXBusinessObject *owner);
// The list's side that its owner reads; nil for nil or an object that is no list.
CalculatorList *asList(TKXBusinessObject *list);

} // namespace CalculatorLists
