#pragma once

#include "ClassRegistry.h"
#include "ConsumptionClasses.h"
#include "FirebirdTestSupport.h"
#include "ModelClasses.h"
#include "ProjectServices.h"
#include "TFirebirdDatabase.h"
#include "TKXWeatherstation.h"
#include "TQDConsumptionArea.h"
#include "TQDConsumptionElectricity.h"
#include "TQDConsumptionHeating.h"
#include "TQDConsumptionSurvey.h"
#include "TQDEventhandling.h"
#include "TQDObjectFactory.h"
#include "TQDProjectData.h"
#include "TQDProjectTree.h"
#include "TQDVariant.h"
#include "TQDVariants.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include <memory>

// The hand-written non-residential project, opened on a fresh master database that holds two building
// types and two weather stations of the test's own (invented values, for the arithmetic only).
class SurveyFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerModelClasses(ClassRegistry::instance());
        registerConsumptionClasses(ClassRegistry::instance());
        master = oOpenTestMasterDatabase(folder);
        ASSERT_NE(master, nullptr);
        insertFixtures();
        QFile file(QStringLiteral(KX_TEST_DATA_DIR "/model/tree/hand-written-project.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        open(file.readAll());
    }
    void TearDown() override
    {
        opened.reset();
        kxFree(master);
    }
    void insertFixtures()
    {
        const QString type = QStringLiteral(
            "INSERT INTO TQDComparativeValue (iID, aBuildingType, iBWZK_ID, nBGF, nHNF, nNF, nNGF, nRefValueElectricity, "
            "nRefValueHeating) VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?)");
        master->pExecute(type, {101, QStringLiteral("A"), 901, 0.8, 1.5, 1.2, 20, 100});
        master->pExecute(type, {102, QStringLiteral("B"), 902, 0.9, 1.6, 1.3, 40, 200});
        master->pExecute(type, {103, QStringLiteral("ohne Kategorie"), 0, 1, 1, 1, 99, 999});
        master->pExecute(QStringLiteral("INSERT INTO TKXWeatherStation (iID, aName, aPLZFrom, aPLZTo) VALUES (?, ?, ?, ?)"),
                         {101, QStringLiteral("Teststation Mitte"), QStringLiteral("10000"), QStringLiteral("10999")});
        const QString period = QStringLiteral(
            "INSERT INTO TKXWeatherPeriod (iID, iWeatherStation_ID, dDateFrom, dDateTo, nClimateFactor) VALUES (?, 101, ?, ?, ?)");
        master->pExecute(period, {1001, QDate(2007, 1, 1), QDate(2007, 1, 31), 1.25});
        master->pExecute(period, {1002, QDate(2007, 3, 1), QDate(2007, 3, 31), 0.9});
        master->pExecute(period, {1003, QDate(2006, 1, 1), QDate(2006, 1, 31), 1.1});
    }
    void open(const QByteArray &bytes)
    {
        opened.reset();
        stream.close();
        stream.setData(bytes);
        stream.open(QIODevice::ReadWrite);
        ProjectContextOptions options;
        options.masterDatabase = master;
        opened = OpenedProject::open(&stream, options);
        ASSERT_NE(opened, nullptr);
        context = opened->context;
        context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
        survey = nullptr;
        for (TKXDataObject *object : context->objects())
            if (auto *found = qobject_cast<TQDConsumptionSurvey *>(object))
                survey = found;
        ASSERT_NE(survey, nullptr);
        ASSERT_NE(survey->oGetAreas(), nullptr);
        ASSERT_NE(survey->oGetHeating(), nullptr);
        ASSERT_NE(survey->oGetElectricity(), nullptr);
    }
    void reopen()
    {
        const QByteArray saved = stream.data();
        open(saved);
    }
    TQDProjectData *projectData() const { return qobject_cast<TQDProjectData *>(context->oGetProjectData()); }
    // The texts of the messages posted to the current variant.
    QStringList messages() const
    {
        QStringList texts;
        TQDVariant *variant = context->oGetCurrentVariant();
        TQDEventhandling *events = variant ? variant->oGetEventhandling() : nullptr;
        for (TKXDBObject *child : events ? events->children() : QList<TKXDBObject *>())
            if (auto *event = qobject_cast<TQDEvent *>(child))
                texts.append(event->GetaEventText() + QLatin1Char('|') + event->GetaMessage());
        return texts;
    }
    // A billing period with one carrier entry (the placeholder carrier of the list).
    TQDConsumptionHeating *addCarrier()
    {
        TQDConsumptionPersHeating *heating = survey->oGetHeating();
        heating->OnAddChild(heating);
        auto *period = qobject_cast<TQDConsumptionPerHeating *>(heating->oGetLastChild());
        return period ? qobject_cast<TQDConsumptionHeating *>(period->oGetLastChild()) : nullptr;
    }
    // A reference area of the given net floor area, through the area list's own conversion.
    void setReferenceArea(double area)
    {
        TQDConsumptionAreas *areas = survey->oGetAreas();
        areas->SeteAreaScale(0);
        areas->SetnA_X(TKXCurrency(area));
    }

    FirebirdTestFolder folder;
    TFirebirdDatabase *master = nullptr;
    QBuffer stream;
    std::unique_ptr<OpenedProject> opened;
    TQDObjectFactory *context = nullptr;
    TQDConsumptionSurvey *survey = nullptr;
};
