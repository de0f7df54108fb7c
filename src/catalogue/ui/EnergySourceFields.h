#pragma once

class QComboBox;
class TKXEnergySource;
class TKXEnumObject;
class TKXLanguageObject;

// What the two carrier windows ("Energieträger" for one carrier and the list of master carriers) know
// alike of a carrier's choices: the enumeration a drop-down list offers. Each window's binding rows describe
// its fields (component name, property, kind, decimals, caption and unit).
namespace EnergySourceFields {

// The carrier's own enumeration object behind a choice (nil until the carrier has a language).
const TKXEnumObject *oEnumerationOf(const TKXEnergySource *source, const char *property);
// Fills a choice from its enumeration class: the display texts in the language, each entry carrying its
// ordinal; without a language (or texts) the ordinals themselves. Needs no carrier, so a window made for an
// empty list still offers every value.
void pFillChoice(QComboBox *combo, const char *property, TKXLanguageObject *language);

}
