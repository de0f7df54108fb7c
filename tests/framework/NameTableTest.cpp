#include "NameTable.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstring>

namespace {

std::size_t length(const char *text) { return std::strlen(text); }

} // namespace

// Many names, grown from empty: every one found with its own value, the first of a repeated name kept,
// names that differ only in case, in length or by a trailing character stay apart, and misses give the
// fallback.
TEST(NameTableTest, FindsEveryNameAndKeepsTheFirstOfEach)
{
    QList<QByteArray> names;
    for (int i = 0; i < 5000; ++i)
        names.append("Element" + QByteArray::number(i));
    NameTable<char, int> table;
    for (int i = 0; i < names.size(); ++i)
        EXPECT_TRUE(table.insertFirst(names.at(i).constData(), std::size_t(names.at(i).size()), i));
    EXPECT_FALSE(table.insertFirst(names.at(7).constData(), std::size_t(names.at(7).size()), -1));
    EXPECT_EQ(table.size(), std::size_t(names.size()));
    for (int i = 0; i < names.size(); ++i)
        ASSERT_EQ(table.value(names.at(i).constData(), std::size_t(names.at(i).size()), -1), i);

    for (const char *miss : {"element1", "Element", "Element50000", "Element1 ", ""})
        EXPECT_EQ(table.value(miss, length(miss), -1), -1) << miss;
    // A slice of a longer text is looked up by its own length.
    const char *path = "Element12,Element13";
    EXPECT_EQ(table.value(path, 9, -1), 12);

    table.clear();
    EXPECT_TRUE(table.isEmpty());
    EXPECT_EQ(table.value("Element1", 8, -1), -1);
}

TEST(NameTableTest, WideNamesAndAnEmptyTable)
{
    const NameTable<char16_t, int> empty;
    const QString probe = QStringLiteral("aName");
    EXPECT_EQ(empty.value(reinterpret_cast<const char16_t *>(probe.constData()), std::size_t(probe.size()), 3), 3);

    const QStringList names{QStringLiteral("aName"), QStringLiteral("aNAME"), QStringLiteral("nArea"), QStringLiteral("Fläche")};
    NameTable<char16_t, int> table;
    table.reserve(std::size_t(names.size()));
    for (int i = 0; i < names.size(); ++i)
        table.insertFirst(reinterpret_cast<const char16_t *>(names.at(i).constData()), std::size_t(names.at(i).size()), i);
    for (int i = 0; i < names.size(); ++i) {
        const QString copy = QString(names.at(i)).append(QLatin1Char('x')).chopped(1); // another buffer
        EXPECT_EQ(table.value(reinterpret_cast<const char16_t *>(copy.constData()), std::size_t(copy.size()), -1), i);
    }
}
