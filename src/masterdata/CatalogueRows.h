#pragma once

#include "NameValueList.h"

class QObject;
class TKXDatabase;
class TKXDBConnectionObject;

// What both master-database interfaces do with a row: enumeration values travel as integer ordinals in the
// master database, while project files name them by identifier. The conversion between the two lives here
// and nowhere else.
namespace CatalogueRows {

// Replaces the identifier text of every enumeration line by the property's ordinal (flags: their bits).
void pEnumerationsToOrdinals(const QObject *object, NameValueList &lines);
// Loads a row into the object, then sets every enumeration property whose column holds a number to that
// ordinal, also one without a name in the enumeration and every combination of flags.
void pLoadRow(TKXDBConnectionObject *object, const NameValueList &row);
// Writes the object through the stored procedure and loads the returned row back. A refused write leaves
// the object's values as they were and is reported to the object with the database's message; nothing is
// raised. Answers whether the write went through. An object read from a stored row replaces that row only
// while no one else changed it since (the object's row version); otherwise the write is refused.
bool bWriteThroughProcedure(TKXDatabase *database, TKXDBConnectionObject *object, const QString &procedure);

}
