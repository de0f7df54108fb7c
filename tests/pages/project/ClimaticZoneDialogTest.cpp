/*
 * Drives the modal climate data window with hand-built record lists and reads the result back from
 * its tree. The helpers build records and wrap them under a list name; showZone loads them into a
 * new zone and shows it through the adapter. A replacement modal runner notes the form and returns
 * Cancel at once, so no user input is needed and the tests can inspect the form after pShow
 * returns. Cell values carry their month or row in the text, so a value in the wrong cell fails by
 * name.
 */
#include "OpenProjectFixture.h"

#include "TBAProje21ClimaticZone.h"
#include "TKXBAFormObject.h"
#include "TQDBuilding.h"
#include "TQDKernelClimaticZones.h"

#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

using namespace pagetest;

namespace {

// A radiation record: orientation, inclination, then the monthly names with the value of each.
NameValueList radiation(int orientation, int incline, const QString &prefix, const QString &value)
{
    // These four leading fields come before the monthly values. The grouping test skips them with
    // mid(4), so adding or removing one here means changing that offset too.
    NameValueList record{QStringLiteral("iID=1"), QStringLiteral("aQDClimaticZones_ID=z"),
                         QStringLiteral("eOrientation=") + QString::number(orientation),
                         QStringLiteral("EINCLINES=") + QString::number(incline)};
    // The order matches tree columns 1 to 13. With prefix "I" and value "i", the ninth pass adds
    // ISEP with "i_SEP", which is expected in column 9.
    for (const char *month : {"JAN", "FEB", "MRZ", "APR", "MAI", "JUN", "JUL", "AUG", "SEP", "OKT", "NOV", "DEZ", "JAHRESWERT"})
        record.appendNameValue(prefix + QLatin1String(month), value + QLatin1Char('_') + QLatin1String(month));
    return record;
}

// A maximum record: three leading columns, one value per inclination, then the daily mean temperature.
NameValueList maximum(const QString &month, const QString &stem, const QString &theta)
{
    NameValueList record{QStringLiteral("iID=1"), QStringLiteral("aQDClimaticZones_ID=z"), QStringLiteral("aMonth=") + month};
    // The index ends up in the value: stem "b" gives nMax2 the value "b2", which identifies both
    // the record and the inclination row.
    for (int i = 0; i < 5; ++i)
        record.appendNameValue(QStringLiteral("nMax%1").arg(i), stem + QString::number(i));
    record.appendNameValue(QStringLiteral("nTheta"), theta);
    return record;
}

// Nests the records two levels deep: each becomes a "Record" entry of an inner list, and that list
// is stored under the given name.
NameValueList named(const QString &name, const QList<NameValueList> &records)
{
    NameValueList list;
    for (const NameValueList &record : records)
        list.appendList(QStringLiteral("Record"), record);
    NameValueList lists;
    lists.appendList(name, list);
    return lists;
}

// Reads as many columns as the item itself has, so comparing the result with a full list checks
// the cell count as well as the texts.
QStringList rowTexts(const QTreeWidgetItem *item)
{
    QStringList texts;
    for (int column = 0; column < item->columnCount(); ++column)
        texts << item->text(column);
    return texts;
}

class ClimaticZoneDialog : public OpenProject
{
protected:
    void SetUp() override
    {
        OpenProject::SetUp();
        // The call hands back the runner that was active before, which TearDown reinstates.
        previous = TKXBAFormObject::installModalRunner([this](PageView *form) {
            ++runs;
            // A form of another type gives null here; showZone then returns null and the test
            // stops at its ASSERT_NE.
            dialog = dynamic_cast<TFormProje21ClimaticZone *>(form);
            return int(KXModalResult::Cancel);
        });
    }
    void TearDown() override
    {
        // The lambda captures this fixture, so it must not stay installed once the fixture is
        // gone.
        TKXBAFormObject::installModalRunner(previous);
        // Zones are freed ahead of the base teardown because they were set up with the context's
        // factory and language.
        for (TQDKernelClimaticZone *each : std::as_const(made))
            kxFree(each);
        OpenProject::TearDown();
    }
    // A zone of the key fed with the record lists, shown through its adapter.
    QTreeWidget *showZone(const QString &key, const QList<NameValueList> &lists)
    {
        // Each call makes a fresh zone. The zone member holds just the latest one, while made
        // keeps them all for TearDown.
        zone = kxCreate<TQDKernelClimaticZone>();
        made.append(zone);
        zone->pSetZoneID(key);
        zone->pSetFactory(context);
        zone->pSetLanguage(context->oGetLanguage());
        // Data goes in before pShow, since the tree is inspected as soon as that call returns.
        for (const NameValueList &list : lists)
            zone->pLoadFromStrings(list);
        zone->pFindAdapter(context->adapters());
        zone->pShow();
        return dialog ? dialog->oGetTree() : nullptr;
    }

    TKXBAFormObject::ModalRunner previous;
    int runs = 0;
    // Set by the modal runner and not freed by this fixture.
    TFormProje21ClimaticZone *dialog = nullptr;
    TQDKernelClimaticZone *zone = nullptr;
    QList<TQDKernelClimaticZone *> made;
};

} // namespace

TEST_F(ClimaticZoneDialog, TheWindowShowsItsFourteenColumnsAndAcceptsNothing)
{
    QTreeWidget *tree = showZone(QString(), {});
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(runs, 1);
    auto *adapter = qobject_cast<TBAProje21ClimaticZone *>(context->oGetAdapter(&TBAProje21ClimaticZone::staticMetaObject));
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->strGetGUIName(), "FormProje21ClimaticZone");
    EXPECT_EQ(dialog->windowTitle(), "Klimadaten");
    EXPECT_EQ(dialog->size(), QSize(870, 455));
    EXPECT_FALSE(dialog->findChild<QToolButton *>("AdvToolBarButton_Save")->isEnabled());
    EXPECT_EQ(dialog->findChild<QLabel *>("Label_Header")->text(), "Strahlungsintensität");
    EXPECT_EQ(tree->objectName(), "VirtualStringTreeRadiation");
    ASSERT_EQ(tree->columnCount(), 14);
    const QStringList titles = rowTexts(tree->headerItem());
    // Fixes the column numbers the other tests index by: 0 for the row label, 1 to 12 for the
    // months, 13 for the year.
    EXPECT_EQ(titles, (QStringList{"", "Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "Sept.",
                                   "Okt.", "Nov.", "Dez.", "Jahr"}));
    EXPECT_EQ(tree->columnWidth(0), 200);
    EXPECT_EQ(tree->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // A zone without key: an empty tree.
    EXPECT_EQ(tree->topLevelItemCount(), 0);

    // Shown again: the same window.
    TFormProje21ClimaticZone *first = dialog;
    // This passes through a second zone object, so the window has to be reused across zones.
    showZone(QString(), {});
    EXPECT_EQ(dialog, first);
}

TEST_F(ClimaticZoneDialog, RadiationRowsGroupByConsecutiveOrientationAndShowIrradianceOverMonthlyValues)
{
    NameValueList both = radiation(1, 4, "N", "n");
    const NameValueList irradiance = radiation(1, 4, "I", "i");
    // Adds the "I" values behind the "N" values without repeating the leading fields, giving one
    // record that holds both sets.
    for (const NameValueList::Line &line : irradiance.lines().mid(4))
        both.append(line);
    // Orientations run 1, 1, 2, 1. The last record must open a third group instead of joining the
    // first, giving groups of two, one and one rows.
    const QList<NameValueList> records = {both, radiation(1, 0, "N", "h"), radiation(2, 4, "N", "s"),
                                          radiation(1, 2, "N", "x")};
    QTreeWidget *tree = showZone("z", {named("QDKernelSolarRadiation", records)});
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Süd");
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "Südost");
    EXPECT_EQ(tree->topLevelItem(2)->text(0), "Süd");
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(tree->topLevelItem(2)->childCount(), 1);

    const QTreeWidgetItem *vertical = tree->topLevelItem(0)->child(0);
    EXPECT_EQ(vertical->text(0), "senkrecht (90°)");
    // The record also holds "n_JAN"; the "I" value takes precedence.
    EXPECT_EQ(vertical->text(1), "i_JAN");
    EXPECT_EQ(vertical->text(9), "i_SEP");
    EXPECT_EQ(vertical->text(13), "i_JAHRESWERT");
    EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(0), "horizontal (0°)");
    // This record has no "I" values, so the "N" ones are shown.
    EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(12), "h_DEZ");
    // Images: a closed group, an open one, a row of values.
    QTreeWidgetItem *group = tree->topLevelItem(0);
    constexpr int imageRole = Qt::UserRole + 1;
    EXPECT_EQ(group->data(0, imageRole).toInt(), 0);
    EXPECT_EQ(vertical->data(0, imageRole).toInt(), 2);
    // The same item is asked before and after expanding, so its image has to follow the state
    // without the tree being reloaded.
    group->setExpanded(true);
    EXPECT_EQ(group->data(0, imageRole).toInt(), 1);
}

TEST_F(ClimaticZoneDialog, MaximumRowsFillOnlyJanuaryJulyAndSeptemberAndTemperaturesFollow)
{
    // February is supplied to prove that it is left out, and July twice to prove that the later
    // record replaces the earlier: "d" wins over "b".
    const QList<NameValueList> maxima = {maximum("Jan", "a", "-1,3"), maximum("Feb", "f", "0"), maximum("Jul", "b", "18,1"),
                                         maximum("Sep", "c", "14"), maximum("Jul", "d", "19,2")};
    NameValueList temperatures{QStringLiteral("iID=1"), QStringLiteral("aZone_ID=z"), QStringLiteral("aName=Zone")};
    for (const char *month : {"JAN", "FEB", "MRZ", "APR", "MAI", "JUN", "JUL", "AUG", "SEP", "OKT", "NOV", "DEZ", "JAHRESWERT"})
        temperatures.appendNameValue(QStringLiteral("N") + QLatin1String(month), QStringLiteral("t") + QLatin1String(month));
    QTreeWidget *tree = showZone("z", {named("QDKernelMaxSolarRadiation", maxima), named("QDClimaticZones", {temperatures})});
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    const QTreeWidgetItem *group = tree->topLevelItem(0);
    EXPECT_EQ(group->text(0), "Maximale stündliche Strahlungsintensität");
    // Five inclination rows plus the daily mean temperature row.
    ASSERT_EQ(group->childCount(), 6);
    for (int i = 0; i < 5; ++i) {
        const QTreeWidgetItem *row = group->child(i);
        for (int column = 1; column < 14; ++column) {
            QString expected;
            if (column == 1)
                expected = QStringLiteral("a%1").arg(i);
            else if (column == 7)
                expected = QStringLiteral("d%1").arg(i);   // the later July record
            else if (column == 9)
                expected = QStringLiteral("c%1").arg(i);
            // The streamed row and column identify the failing cell among the 65 compared.
            EXPECT_EQ(row->text(column), expected) << i << " " << column;
        }
    }
    EXPECT_EQ(group->child(0)->text(0), "horizontal (0°)");
    EXPECT_EQ(group->child(4)->text(0), "senkrecht (90°)");
    const QTreeWidgetItem *theta = group->child(5);
    EXPECT_EQ(theta->text(0), "Tagesmittel der Außentemperatur");
    // The degree sign is appended to the text as supplied, decimal comma included.
    EXPECT_EQ(theta->text(1), "-1,3°");
    EXPECT_EQ(theta->text(7), "19,2°");
    EXPECT_EQ(theta->text(9), "14°");
    // February's record has "0" as its temperature, yet the cell stays empty.
    EXPECT_EQ(theta->text(2), "");

    const QTreeWidgetItem *temperature = tree->topLevelItem(1);
    EXPECT_EQ(temperature->text(0), "Temperatur");
    ASSERT_EQ(temperature->childCount(), 1);
    EXPECT_EQ(rowTexts(temperature->child(0)),
              (QStringList{"Durchschnittstemperatur [°]", "tJAN", "tFEB", "tMRZ", "tAPR", "tMAI", "tJUN", "tJUL", "tAUG",
                           "tSEP", "tOKT", "tNOV", "tDEZ", "tJAHRESWERT"}));
}

TEST_F(ClimaticZoneDialog, AMissingMonthRecordLeavesItsCellsEmpty)
{
    QTreeWidget *tree = showZone("z", {named("QDKernelMaxSolarRadiation", {maximum("Jul", "b", "18")})});
    ASSERT_NE(tree, nullptr);
    const QTreeWidgetItem *group = tree->topLevelItem(0);
    ASSERT_EQ(group->childCount(), 6);
    EXPECT_EQ(group->child(2)->text(1), "");
    EXPECT_EQ(group->child(2)->text(7), "b2");
    // With no January record the cell is fully empty, without even a lone degree sign.
    EXPECT_EQ(group->child(5)->text(1), "");
    EXPECT_EQ(group->child(5)->text(7), "18°");
}
