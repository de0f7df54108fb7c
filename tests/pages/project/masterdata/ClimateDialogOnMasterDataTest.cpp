#include "FirebirdTestSupport.h"
#include "InMemoryLanguage.h"
#include "MasterDatabaseStartup.h"
#include "ScriptedDialogs.h"
#include "TBAProje21ClimaticZone.h"
#include "TFirebirdDatabase.h"
#include "TKXObjectFactory.h"
#include "TQDDBInterfaceStammdaten.h"
#include "TQDKernelClimaticZones.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

// The reference climate of a fresh master database, read through the master-data interface and shown in
// the climate dialog.
TEST(ClimateDialogOnMasterData, TheReferenceClimateShowsItsRadiationMaximaAndTemperatures)
{
    ScriptedDialogs dialogs;
    FirebirdTestFolder folder;
    MasterDatabaseSettings settings;
    settings.strDatabaseName = folder.path(QStringLiteral("db/Halvek18599.FDB"));
    settings.strUserName = kTestUser;
    settings.bForcedWrites = false;
    TFirebirdDatabase *db = oOpenMasterDatabase(nullptr, settings, FirebirdTestFolder::scriptFile());
    ASSERT_NE(db, nullptr);
    auto *masterData = kxCreate<TQDDBInterfaceStammdaten>(db, nullptr);
    InMemoryLanguage german(QStringLiteral(KX_SOURCE_DATA_DIR "/language/Kaltrex18599.xml"), 0);
    auto *factory = kxCreate<TKXObjectFactory>(nullptr, nullptr, german.language);
    factory->pCreateAdapter(&TBAProje21ClimaticZone::staticMetaObject);

    auto *zones = kxCreate<TQDKernelClimaticZones>();
    zones->pLoadFrom(masterData);
    const QString reference = QStringLiteral("c_RefClimate_Dtl");
    const QString name = zones->zones().value(0).section(QLatin1Char('='), 1);
    EXPECT_EQ(zones->strGetZoneID(name), reference);

    auto *zone = kxCreate<TQDKernelClimaticZone>();
    zone->pSetZoneID(reference);
    zone->pSetFactory(factory);
    zone->pSetLanguage(german.language);
    zone->pLoadFrom(masterData);
    zone->pFindAdapter(factory->adapters());

    QStringList groups;
    QStringList januaryTemperature;
    int radiationRows = 0;
    const auto before = TKXBAFormObject::installModalRunner([&](PageView *form) {
        auto *dialog = dynamic_cast<TFormProje21ClimaticZone *>(form);
        QTreeWidget *tree = dialog ? dialog->oGetTree() : nullptr;
        for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *group = tree->topLevelItem(i);
            groups << group->text(0);
            if (group->text(0) == QStringLiteral("Temperatur") && group->childCount() > 0)
                januaryTemperature << group->child(0)->text(1);
            else if (i < tree->topLevelItemCount() - 2)
                radiationRows += group->childCount();
        }
        return int(KXModalResult::Cancel);
    });
    zone->pShow();
    TKXBAFormObject::installModalRunner(before);

    // One group per orientation (the rows come ordered by orientation), then the maxima and the temperature.
    NameValueList orientations;
    db->pReadValues(QStringLiteral("Select count(distinct eOrientation) as nGroups, count(*) as nRows from "
                                   "TQDKernelSolarRadiation where aQDClimaticZones_ID=?"),
                    orientations, {reference});
    ASSERT_GE(groups.size(), 3);
    EXPECT_EQ(groups.size() - 2, orientations.value(QStringLiteral("nGroups")).toInt()) << groups.join('|').toStdString();
    EXPECT_EQ(radiationRows, orientations.value(QStringLiteral("nRows")).toInt());
    EXPECT_EQ(groups.at(groups.size() - 2), QStringLiteral("Maximale stündliche Strahlungsintensität"));
    EXPECT_EQ(groups.last(), QStringLiteral("Temperatur"));
    ASSERT_EQ(januaryTemperature.size(), 1);
    EXPECT_FALSE(januaryTemperature.first().isEmpty());

    kxFree(zone);
    kxFree(zones);
    kxFree(factory);
    kxFree(masterData);
    kxFree(db);
}
