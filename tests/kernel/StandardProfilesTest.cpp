#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "ScriptedDialogs.h"
#include "StandardProfiles.h"
#include "TQDObjectFactory.h"

#include <gtest/gtest.h>

TEST(StandardProfileLibrary, ReadsTheKernelLibrarysProfilesAndLooksUpOnlyExactKeys)
{
    StandardProfiles profiles;
    ASSERT_TRUE(profiles.bLoad(QStringLiteral(KX_SOURCE_DATA_DIR "/din18599"))) << profiles.strLastError().toStdString();
    EXPECT_EQ(profiles.keys().size(), 35);
    const NameValueList office = profiles.values("u01");
    EXPECT_EQ(office.value("strObjectID"), "u01");
    EXPECT_FALSE(office.value("strName").isEmpty());
    EXPECT_FALSE(office.value("heatingSetPoint").isEmpty());
    EXPECT_FALSE(office.value("heatingSetPoint").contains('.')); // decimal comma like the project document
    // A key is compared, never pasted into a statement: odd keys simply find nothing.
    for (const QString &key : {QString(), QString("U01"), QString("u01' OR '1'='1"), QString("u01;")})
        EXPECT_TRUE(profiles.values(key).isEmpty()) << key.toStdString();
}

TEST(StandardProfileLibrary, AFailedLoadKeepsNothing)
{
    StandardProfiles profiles;
    ASSERT_TRUE(profiles.bLoad(QStringLiteral(KX_SOURCE_DATA_DIR "/din18599")));
    EXPECT_FALSE(profiles.bLoad(QStringLiteral(KX_TEST_DATA_DIR "/no-such-folder")));
    EXPECT_FALSE(profiles.strLastError().isEmpty());
    EXPECT_TRUE(profiles.keys().isEmpty());
    EXPECT_FALSE(profiles.bContains("u01"));
}

TEST(ProjectContextSetUp, ContextGivenTheKernelLibrarysProfilesLooksThemUp)
{
    ScriptedDialogs dialogs;
    ProjectContextOptions options;
    registerModelClasses(ClassRegistry::instance());
    options.dataFolder = QStringLiteral(KX_SOURCE_DATA_DIR "/din18599");
    options.loadStandardProfiles = &StandardProfiles::pLoadFrom;
    TQDObjectFactory *context = kxCreate<TQDObjectFactory>(options);
    EXPECT_FALSE(context->bSetupFailed());
    EXPECT_TRUE(context->standardProfiles().bContains("w01"));
    kxFree(context);
}

TEST(ProjectContextSetUp, NamedDataFolderWithoutProfilesIsABrokenInstallation)
{
    ScriptedDialogs dialogs;
    registerModelClasses(ClassRegistry::instance());
    ProjectContextOptions options;
    options.dataFolder = QStringLiteral(KX_TEST_DATA_DIR "/no-such-folder");
    options.loadStandardProfiles = &StandardProfiles::pLoadFrom;
    TQDObjectFactory *context = kxCreate<TQDObjectFactory>(options);
    EXPECT_TRUE(context->bSetupFailed());
    ASSERT_EQ(dialogs.count(DialogKind::Error), 1);
    EXPECT_TRUE(dialogs.last().content.startsWith("Beim Initialisieren ist ein Fehler aufgetreten!"));
    EXPECT_FALSE(context->standardProfiles().bContains("w01"));
    kxFree(context);
}
