#pragma once

#include <QString>

class TKXBPConstruction;

// Deletes a project construction from its building; the building pages of both project kinds share it and
// differ only in the question's title. A construction that an element uses asks first ("Aufbau löschen");
// on Yes it leaves the collection together with its stored node and no element keeps its GUID, on No
// nothing changes. One that no element uses asks the common confirmation of its own delete command.
// Answers whether it was deleted.
bool bDeleteProjectConstruction(TKXBPConstruction *construction, const QString &title);
