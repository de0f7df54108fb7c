#include "TFormKXGuiEnergySource.h"
#include "TKXEnergySource.h"
#include "TypedNumberCases.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// The carrier window on a carrier of its own, answered at once.
class EnergySourceWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        source = kxCreate<TKXEnergySource>();
        adapter = kxCreate<TKXBAEnergySource>();
        TKXBAFormObject::installModalRunner([this](PageView *form) {
            window = dynamic_cast<TFormKXGuiEnergySource *>(form);
            if (window && onShow)
                onShow();
            return int(KXModalResult::Cancel);
        });
    }
    void TearDown() override
    {
        TKXBAFormObject::installModalRunner({});
        kxFree(adapter);
        kxFree(source);
    }
    QLineEdit *edit(const char *property) const
    {
        return window->findChild<QLineEdit *>(QStringLiteral("AdvEdit_") + QLatin1String(property));
    }

    TKXEnergySource *source = nullptr;
    TKXBAEnergySource *adapter = nullptr;
    TFormKXGuiEnergySource *window = nullptr;
    std::function<void()> onShow;
};

} // namespace

TEST_F(EnergySourceWindow, ShowsFactorsWithTheirDecimalsAndWritesWhatIsEntered)
{
    source->SetnF_p(TKXCurrency::fromRaw(11000));
    source->SetnUnitPrice(TKXCurrency::fromRaw(12345));
    source->SetbReadOnly(true);
    onShow = [this] {
        EXPECT_EQ(edit("nF_p")->text(), "1,100");
        EXPECT_EQ(edit("nUnitPrice")->text(), "1,2345");
        // Read-only carriers are edited all the same.
        EXPECT_TRUE(edit("nF_p_Total")->isEnabled());
        edit("nF_p_Total")->setText(QStringLiteral("2,6"));
        emit edit("nF_p_Total")->editingFinished();
        EXPECT_EQ(source->GetnF_p_Total().raw(), 26000);

        auto *category = window->findChild<QComboBox *>(QStringLiteral("AdvComboBox_eEnergySourceCategory"));
        ASSERT_GT(category->count(), 2);
        category->setCurrentIndex(2);
        emit category->activated(2);
        EXPECT_EQ(int(source->GeteEnergySourceCategory()), 2);
    };
    adapter->pShow(source);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Energieträger");
}

TEST_F(EnergySourceWindow, TypedNumbersAreReadLikeEveryField)
{
    onShow = [this] {
        typeEveryNumber(edit("nUnitPrice"), [this] { return source->GetnUnitPrice(); },
                        [this](TKXCurrency value) { source->SetnUnitPrice(value); });
    };
    adapter->pShow(source);
    ASSERT_NE(window, nullptr);
}
