// A drop-down list of model objects bound to a GUID: what a link's unit choice is made of.

#include "BoundPage.h"
#include "PageBinder.h"
#include "TKXObjectFactory.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QWidget>

namespace {

class ObjectList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        factory = kxCreate<TKXObjectFactory>();
        room = factory->oCreate<BoundRoom>();
        for (const char *name : {"Kessel", "WP"}) {
            auto *unit = factory->oCreate<BoundRoom>();
            unit->SetaName(QString::fromLatin1(name));
            units.append(unit);
        }
        combo = new QComboBox(&root);
        combo->setObjectName("Units");
        for (BoundRoom *unit : units)
            combo->addItem(unit->GetaName(), QVariant::fromValue<QObject *>(unit));
    }
    void TearDown() override { kxFree(factory); }

    void choose(int row)
    {
        combo->setCurrentIndex(row);
        emit combo->activated(row);
    }

    QWidget root;
    TKXObjectFactory *factory = nullptr;
    BoundRoom *room = nullptr;
    QList<BoundRoom *> units;
    QComboBox *combo = nullptr;
};

TEST_F(ObjectList, ShowsTheObjectOfTheStoredGuidAndStoresTheChosenObjectsGuid)
{
    ASSERT_FALSE(units.at(0)->GetaGUID().isEmpty());
    ASSERT_NE(units.at(0)->GetaGUID(), units.at(1)->GetaGUID());
    room->SetaRemark(units.at(1)->GetaGUID());
    room->changes = 0;
    PageBinder binder(&root);
    const PageBinding table[] = {{"Units", "aRemark"}};
    binder.load(room, table);
    EXPECT_EQ(combo->currentText(), "WP");
    EXPECT_EQ(room->changes, 0);

    choose(0);
    EXPECT_EQ(room->GetaRemark(), units.at(0)->GetaGUID());
    EXPECT_EQ(room->changes, 1);
}

TEST_F(ObjectList, NoChoiceShowsAndWritesNothing)
{
    struct Case
    {
        const char *what;
        QString stored;
    };
    const Case cases[] = {{"no GUID", QString()}, {"a GUID no entry carries", QStringLiteral("{0000-gone}")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        room->SetaRemark(c.stored);
        room->changes = 0;
        PageBinder binder(&root);
        const PageBinding table[] = {{"Units", "aRemark"}};
        binder.load(room, table);
        EXPECT_EQ(combo->currentIndex(), -1);
        emit combo->activated(-1);
        EXPECT_EQ(room->GetaRemark(), c.stored);
        EXPECT_EQ(room->changes, 0);
    }
}

} // namespace
