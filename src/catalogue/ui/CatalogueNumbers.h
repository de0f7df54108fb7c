#pragma once

class QString;
class TKXCurrency;

// A number typed into a catalogue window, read the way every page field reads it: decimal comma or decimal
// point, German digit grouping with a comma ("1.234,5"), exactly to four decimals. False for anything else,
// the value then being left as it was. An empty field counts as 0 only where emptyIsZero.
bool bReadCatalogueNumber(const QString &text, TKXCurrency &value, bool emptyIsZero = false);
