#pragma once

#include "TKXCurrency.h"

#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

// What a user types into a number field of any catalogue window, and the value it must give (raw, four
// decimals); a refused text leaves the value as it was.
struct TypedNumber
{
    const char *text;
    bool accepted;
    qint64 raw;
};

inline constexpr TypedNumber kTypedNumbers[] = {
    {"1.5", true, 15000},          // a decimal point is a decimal point, never a thousands mark
    {"1,5", true, 15000},
    {"1.234,5", true, 12345000},   // the German grouping the windows show
    {" 12 ", true, 120000},
    {"-0,25", true, -2500},
    {"0,00015", true, 2},          // rounded half to even like every field
    {"1.23,4", false, 0},          // grouping marks in the wrong place are not guessed
    {"1,234.5", false, 0},
    {"1,2,3", false, 0},
    {"abc", false, 0},
    {"1e3", false, 0},
};

// Types every text into the field and leaves it; `stored` reads the value the window wrote, `reset` puts the
// value back to a known one before each text.
inline void typeEveryNumber(QLineEdit *field, const std::function<TKXCurrency()> &stored,
                            const std::function<void(TKXCurrency)> &reset)
{
    ASSERT_NE(field, nullptr);
    const TKXCurrency before = TKXCurrency::fromRaw(70000);
    for (const TypedNumber &typed : kTypedNumbers) {
        SCOPED_TRACE(typed.text);
        reset(before);
        const QString text = QString::fromUtf8(typed.text);
        field->setText(text);
        emit field->textEdited(text);
        emit field->editingFinished();
        EXPECT_EQ(stored().raw(), typed.accepted ? typed.raw : before.raw());
    }
}
