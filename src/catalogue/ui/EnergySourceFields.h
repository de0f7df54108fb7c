#pragma once

#include <QtGlobal>

#include <span>

class QComboBox;
class TKXEnergySource;
class TKXEnumObject;
class TKXLanguageObject;

// What the two carrier windows ("Energieträger" for one carrier and the list of master carriers) know
// alike of a carrier's fields: which property a field edits, whether it is a text, a number, a price or a
// choice, the decimals a number shows and the enumeration a choice offers. Captions, units, component
// names and layout are each window's own.
namespace EnergySourceFields {

enum class Kind : quint8 {
    Text,
    Number,
    Price,    // a number the single-carrier window shows more precisely (kPriceDecimals)
    Choice,   // a drop-down list of the property's enumeration; entries carry their ordinals
};

struct Field
{
    const char *property;
    Kind kind;
    int decimals;   // numbers and prices
};

// The single-carrier window shows prices with this many decimals.
constexpr int kPriceDecimals = 4;

// Every field the windows edit, in the carrier's property order.
std::span<const Field> all();
// The field of a property; nullptr for one no window edits.
const Field *find(const char *property);

// The carrier's own enumeration object behind a choice (nil until the carrier has a language).
const TKXEnumObject *oEnumerationOf(const TKXEnergySource *source, const char *property);
// Fills a choice from its enumeration class: the display texts in the language, each entry carrying its
// ordinal; without a language (or texts) the ordinals themselves. Needs no carrier, so a window made for an
// empty list still offers every value.
void pFillChoice(QComboBox *combo, const char *property, TKXLanguageObject *language);

}
