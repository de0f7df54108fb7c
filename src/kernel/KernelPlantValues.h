#pragma once

#include "TKXCurrency.h"

#include <QList>

#include <initializer_list>
#include <string_view>

class QObject;

namespace din18599 {
class KernelElement;
}

// Sending the plant's values by property name. Each value goes by the property's type: fixed-point numbers
// as numbers (scaled down, KernelValues.h), flags as flags, enumerations and whole numbers as integers (the
// model's ordinals), texts as texts.
namespace plantvalues {

using din18599::KernelElement;

struct Row
{
    std::string_view key;
    const char *property;
};
struct PairRow
{
    std::string_view key;
    const char *flag;
    const char *value;
};

// One value; a property the object does not have is logged and left out.
void put(KernelElement &element, std::string_view key, const QObject &model, const char *property);
void put(KernelElement &element, const QObject &model, std::initializer_list<Row> rows);
// Use-the-standard-value pairs: the flag and the entered value.
void putPair(KernelElement &element, std::string_view key, const QObject &model, const char *flag, const char *value);
void putPairs(KernelElement &element, const QObject &model, std::initializer_list<PairRow> rows);
// The integer value of an enumeration or whole-number property; fallback when it has none.
int ordinalOf(const QObject &model, const char *property, int fallback = 0);
// The kernel's values of the keys, scaled up and rounded, in order.
QList<TKXCurrency> read(const KernelElement &element, std::initializer_list<std::string_view> keys);

} // namespace plantvalues
