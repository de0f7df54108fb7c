#include "NameTable.h"

#include <QRandomGenerator>

std::uint32_t NameTableSeed::value()
{
    static const std::uint32_t seed = QRandomGenerator::system()->generate() | 1u;
    return seed;
}
