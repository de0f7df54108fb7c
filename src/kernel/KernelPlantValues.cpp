#include "KernelPlantValues.h"

#include "KernelElement.h"
#include "KernelValues.h"

#include <QLoggingCategory>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>

namespace plantvalues {

namespace {

Q_LOGGING_CATEGORY(lcPlant, "kx.kernel.plant")

bool isWhole(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return true;
    default:
        return type.flags().testFlag(QMetaType::IsEnumeration);
    }
}

QVariant valueOf(const QObject &model, const char *property)
{
    const QVariant value = model.property(property);
    if (!value.isValid())
        qCWarning(lcPlant) << model.metaObject()->className() << "has no value" << property << "for the kernel";
    return value;
}

} // namespace

void put(KernelElement &element, std::string_view key, const QObject &model, const char *property)
{
    const QVariant value = valueOf(model, property);
    if (!value.isValid())
        return;
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<TKXCurrency>())
        element.setNumber(key, kernelvalue::toKernel(value.value<TKXCurrency>()));
    else if (type.id() == QMetaType::Bool)
        element.setFlag(key, value.toBool());
    else if (isWhole(type))
        element.setInteger(key, value.toInt());
    else if (type.id() == QMetaType::QString)
        element.setText(key, value.toString().toStdString());
    else
        qCWarning(lcPlant) << "the kernel takes no value of the type" << type.name() << "for" << property;
}

void put(KernelElement &element, const QObject &model, std::initializer_list<Row> rows)
{
    for (const Row &row : rows)
        put(element, row.key, model, row.property);
}

void putPair(KernelElement &element, std::string_view key, const QObject &model, const char *flag, const char *value)
{
    const QVariant useStandard = valueOf(model, flag);
    const QVariant entered = valueOf(model, value);
    if (!useStandard.isValid() || !entered.isValid())
        return;
    element.setStandardPair(key, useStandard.toBool(), kernelvalue::toKernel(entered.value<TKXCurrency>()));
}

void putPairs(KernelElement &element, const QObject &model, std::initializer_list<PairRow> rows)
{
    for (const PairRow &row : rows)
        putPair(element, row.key, model, row.flag, row.value);
}

int ordinalOf(const QObject &model, const char *property, int fallback)
{
    const QVariant value = model.property(property);
    return value.isValid() ? value.toInt() : fallback;
}

QList<TKXCurrency> read(const KernelElement &element, std::initializer_list<std::string_view> keys)
{
    QList<TKXCurrency> values;
    for (std::string_view key : keys)
        values.append(kernelvalue::fromKernel(element.number(key)));
    return values;
}

} // namespace plantvalues
