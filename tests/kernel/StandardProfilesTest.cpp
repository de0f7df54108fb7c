/*
 * Checks the usage profiles read from the data folder at two levels. StandardProfiles is first
 * loaded and queried by itself: keys, property values, design temperatures and the state after a
 * failed load. Then the same loader is handed to a TQDObjectFactory through its options, and the
 * tests follow the data on through the context's catalogues to the profile administration, where
 * each record has become a TQDKernelProfile. The order in the context tests is fixed: scripted
 * dialogs, registered model classes and filled options come before kxCreate, and kxFree ends the
 * context.
 */
#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "ScriptedDialogs.h"
#include "StandardProfiles.h"
#include "TQDKernelProfile.h"
#include "TQDObjectFactory.h"
#include "TQDProfileAdministration.h"
#include "TQDProfileList.h"

#include <gtest/gtest.h>

TEST(StandardProfileLibrary, ReadsTheKernelLibrarysProfilesAndLooksUpOnlyExactKeys)
{
    StandardProfiles profiles;
    // Asserted, since the checks below mean nothing without loaded data; the loader's own error
    // text goes into the failure message.
    ASSERT_TRUE(profiles.bLoad(QStringLiteral(KX_SOURCE_DATA_DIR "/din18599"))) << profiles.strLastError().toStdString();
    EXPECT_EQ(profiles.keys().size(), 35);
    EXPECT_EQ(profiles.keys().first(), "u01_Single_Office");
    EXPECT_EQ(profiles.keys().last(), "w02_ResidentialBuilding_MFH");
    const NameValueList office = profiles.values("u01_Single_Office");
    EXPECT_EQ(office.value("strObjectID"), "u01_Single_Office");
    EXPECT_EQ(office.value("strName"), "1 Einzelbüro");
    EXPECT_EQ(office.value("ftheta_i_h_setpoint"), "21");
    EXPECT_FALSE(office.value("fh_Ne").contains('.')); // decimal comma like the project document
    EXPECT_EQ(StandardProfiles::strPropertyOf("heatingSetPoint"), "ftheta_i_h_setpoint");
    // A key is compared, never pasted into a statement: odd keys, and the library's own short keys, find nothing.
    for (const QString &key : {QString(), QString("u01"), QString("U01_single_office"), QString("u01' OR '1'='1"), QString("u01;")})
        EXPECT_TRUE(profiles.values(key).isEmpty()) << key.toStdString();
}

// The standard design temperatures a heating circuit takes from its emission while its own are not entered, by
// the page's emission type (and hall type): radiators 55/45 °C, panel heating and thermally activated building
// parts 35/28 °C, electric heaters and heating through the air-handling unit none (no heating water).
TEST(StandardProfileLibrary, AnEmissionTypeGivesItsCircuitsStandardDesignTemperatures)
{
    StandardProfiles profiles;
    ASSERT_TRUE(profiles.bLoad(QStringLiteral(KX_SOURCE_DATA_DIR "/din18599")));
    const struct
    {
        // Emission type 4 is looked up with hall type 1, the other rows with hall type 0. A pair
        // of zeros means that no standard temperature is given, as for type 9.
        int type, hall;
        double supply, back;
    } cases[] = {{0, 0, 55, 45}, {1, 0, 35, 28}, {5, 0, 35, 28}, {2, 0, 0, 0}, {6, 0, 0, 0}, {4, 1, 55, 45}, {9, 0, 0, 0}};
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(profiles.nHeatingEmissionTemperature(c.type, c.hall, true), c.supply) << c.type;
        EXPECT_DOUBLE_EQ(profiles.nHeatingEmissionTemperature(c.type, c.hall, false), c.back) << c.type;
    }
    // Without the library nothing is known.
    EXPECT_DOUBLE_EQ(StandardProfiles().nHeatingEmissionTemperature(0, 0, true), 0.0);
}

TEST(StandardProfileLibrary, AFailedLoadKeepsNothing)
{
    StandardProfiles profiles;
    ASSERT_TRUE(profiles.bLoad(QStringLiteral(KX_SOURCE_DATA_DIR "/din18599")));
    // The second load runs on the object that already holds the 35 profiles. A failure has to drop
    // them too, or a caller would go on working with data from a folder it no longer asked for.
    EXPECT_FALSE(profiles.bLoad(QStringLiteral(KX_TEST_DATA_DIR "/no-such-folder")));
    EXPECT_FALSE(profiles.strLastError().isEmpty());
    EXPECT_TRUE(profiles.keys().isEmpty());
    EXPECT_FALSE(profiles.bContains("u01_Single_Office"));
}

TEST(ProjectContextSetUp, ContextGivenTheKernelLibrarysProfilesLooksThemUp)
{
    ScriptedDialogs dialogs;
    ProjectContextOptions options;
    // The registry creates objects by class name, so the model classes are entered before the
    // context is created.
    registerModelClasses(ClassRegistry::instance());
    options.dataFolder = QStringLiteral(KX_SOURCE_DATA_DIR "/din18599");
    // The loader is passed as a function pointer and run while the context is set up, so the
    // result can be read right after kxCreate.
    options.loadStandardProfiles = &StandardProfiles::pLoadFrom;
    TQDObjectFactory *context = kxCreate<TQDObjectFactory>(options);
    EXPECT_FALSE(context->bSetupFailed());
    EXPECT_TRUE(context->catalogues().standardProfiles().bContains("w01_ResidentialBuilding_EFH"));
    kxFree(context);
}

TEST(ProjectContextSetUp, NamedDataFolderWithoutProfilesIsABrokenInstallation)
{
    // Declared before the context, because the error is raised during set-up and has to be
    // recorded from the start.
    ScriptedDialogs dialogs;
    registerModelClasses(ClassRegistry::instance());
    ProjectContextOptions options;
    options.dataFolder = QStringLiteral(KX_TEST_DATA_DIR "/no-such-folder");
    options.loadStandardProfiles = &StandardProfiles::pLoadFrom;
    // A failed set-up still yields an object: the failure is told by bSetupFailed(), the
    // catalogues can still be asked, and the context has to be freed like any other.
    TQDObjectFactory *context = kxCreate<TQDObjectFactory>(options);
    EXPECT_TRUE(context->bSetupFailed());
    // Asserted because the next check reads the last dialog; the count also shows that the failure
    // is reported once, not once per step.
    ASSERT_EQ(dialogs.count(DialogKind::Error), 1);
    EXPECT_TRUE(dialogs.last().content.startsWith("Beim Initialisieren ist ein Fehler aufgetreten!"));
    EXPECT_FALSE(context->catalogues().standardProfiles().bContains("w01_ResidentialBuilding_EFH"));
    kxFree(context);
}

TEST(ProjectContextSetUp, TheStandardListHoldsTheKernelLibrarysProfilesUnderTheirProfileKeys)
{
    ScriptedDialogs dialogs;
    registerModelClasses(ClassRegistry::instance());
    ProjectContextOptions options;
    options.dataFolder = QStringLiteral(KX_SOURCE_DATA_DIR "/din18599");
    options.loadStandardProfiles = &StandardProfiles::pLoadFrom;
    TQDObjectFactory *context = kxCreate<TQDObjectFactory>(options);
    TQDProfileAdministration *admin = context->oGetProfileAdministration();
    ASSERT_NE(admin, nullptr);
    // The same number as the library's keys, so no profile is lost or doubled on the way into the
    // list.
    EXPECT_EQ(admin->oGetDINProfiles()->profiles().size(), 35);
    TQDKernelProfile *school = admin->oFindProfile("u08_classroom_school");
    ASSERT_NE(school, nullptr);
    // The library's key serves as the profile's GUID, which is why oFindProfile can be called with
    // it.
    EXPECT_EQ(school->GetaGUID(), "u08_classroom_school");
    EXPECT_EQ(admin->oFindProfile("u02_office_small")->GetaName(), "Gruppenbüro (2 bis 6 Arbeitsplätze)");
    TQDKernelProfile *office = admin->oFindProfile("u01_Single_Office");
    EXPECT_EQ(office->Getftheta_i_h_setpoint(), TKXCurrency(21));
    // The hours of use and the hours of ventilation differ here (11 and 13), so a mix-up of the
    // two properties would show.
    EXPECT_EQ(office->Getft_nutz_d(), TKXCurrency(11));
    EXPECT_EQ(office->Getft_v_op_d(), TKXCurrency(13));
    // The use runs past midnight: 24 - 21 + 8 = 11 hours, where plain end minus start would give 8
    // - 21 = -13.
    EXPECT_EQ(admin->oFindProfile("u11_hotel_room")->Getft_nutz_d(), TKXCurrency(11));   // 21 to 8 h
    EXPECT_EQ(admin->oFindProfile("u11_hotel_room")->Getft_v_op_d(), TKXCurrency(24));
    // Writing or deleting a standard profile leaves the kernel's data as it was.
    office->Setftheta_i_h_setpoint(TKXCurrency(30));
    // 30 is set, saved and loaded again, and 21 comes back: the save did not replace the stored
    // value, and the load overwrites the changed one in memory.
    office->pSave();
    office->pLoad();
    EXPECT_EQ(office->Getftheta_i_h_setpoint(), TKXCurrency(21));
    // Asks the library directly, where the value is still text, so that the check does not depend
    // on the profile object.
    EXPECT_EQ(context->catalogues().standardProfiles().values("u01_Single_Office").value("ftheta_i_h_setpoint"), "21");
    kxFree(context);
}
