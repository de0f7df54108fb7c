#include "EnergySourceFields.h"

#include "PageHelpers.h"
#include "TKXEnergySource.h"
#include "TKXLanguageObject.h"
#include "enums/KXEnumClassesBuilding.h"
#include "enums/KXEnumClassesLighting.h"

#include <QComboBox>

#include <memory>

namespace EnergySourceFields {

namespace {

// A fresh enumeration object of the choice's class, owned by the caller.
std::unique_ptr<TKXEnumObject, void (*)(TKXEnumObject *)> makeEnumeration(const char *property)
{
    const auto free = [](TKXEnumObject *enumeration) { kxFree(enumeration); };
    const QByteArray name(property);
    TKXEnumObject *made = nullptr;
    if (name == "eEnergySourceCategory")
        made = kxCreate<TKXEnergySourceCategory>();
    else if (name == "eTypeOfPrimaryEnergyFactor")
        made = kxCreate<TQDTypeOfPrimaryEnergyFactor>();
    else if (name == "eEnergySourceCalculation")
        made = kxCreate<TKXEnergySourceCalculation>();
    return {made, free};
}

} // namespace

const TKXEnumObject *oEnumerationOf(const TKXEnergySource *source, const char *property)
{
    if (!source)
        return nullptr;
    const QByteArray name(property);
    if (name == "eEnergySourceCategory")
        return source->oGetCategory();
    if (name == "eTypeOfPrimaryEnergyFactor")
        return source->oGetTypeOfPrimaryEnergyFactor();
    if (name == "eEnergySourceCalculation")
        return source->oGetCalculation();
    return nullptr;
}

void pFillChoice(QComboBox *combo, const char *property, TKXLanguageObject *language)
{
    combo->clear();
    auto enumeration = makeEnumeration(property);
    if (!enumeration)
        return;
    if (language) {
        enumeration->pSetLanguage(language);
        PageHelpers::pFillComboFromEnum(combo, enumeration.get());
        if (combo->count() > 0)
            return;
    }
    const QMetaEnum values = enumeration->metaEnum();
    for (int index = 0; index < values.keyCount(); ++index)
        combo->addItem(QString::number(values.value(index)), values.value(index));
}

}
