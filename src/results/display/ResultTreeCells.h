#pragma once

#include <QString>

class TKXBusinessObject;

// The cell texts of the result tree frame, read straight from the result objects: name, formula symbol,
// value and unit, and the twelve months of a year result. Any other business object shows its name only.
namespace ResultTreeCells {

enum Column { Name = 0, Symbol = 1, Value = 2, Unit = 3 };

// `perArea`: "Ergebnisübersicht flächenbezogen", which shows the per-area value and unit; a per-area value
// of 0 falls back to the absolute value (with the per-area unit).
QString strCell(const TKXBusinessObject *object, int column, bool perArea);
// Month 0 ... 11 of a year result; empty for other objects.
QString strMonth(const TKXBusinessObject *object, int month);
// True for an object of exactly the EnEV result class whose use does not enter the check.
bool bIsNotConsidered(const TKXBusinessObject *object);

} // namespace ResultTreeCells
