#pragma once

#include "ClassRegistry.h"
#include "DenaClasses.h"
#include "DenaTestEnvironment.h"
#include "SampleProject.h"
#include "ScriptedDialogs.h"
#include "TQDEnEVAusweis.h"
#include "TQDObjectFactory.h"
#include "TQDProjectGeneral.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// The calculated sample project with its certificate; the DENA folder below the test's temporary folder, the
// day and the opener are the test's.
class SampleCertificate : public ::testing::Test
{
protected:
    // today: invalid for the system's day. The day is set before the certificate is made.
    void pSetUpCertificate(const QDate &today)
    {
        registerDenaClasses(ClassRegistry::instance());
        folder = dir.path() + QStringLiteral("/DENA/");
        env = std::make_unique<DenaTestEnvironment>(folder, today);
        certificate = sample.context()->oCreate<TQDEnEVAusweis>(QStringLiteral("ProjectData,ObjectData"),
                                                                sample.projectGeneral());
        ASSERT_NE(certificate, nullptr);
    }

    SampleProject sample;
    TQDEnEVAusweis *certificate = nullptr;
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<DenaTestEnvironment> env;
    ScriptedDialogs dialogs;
};
