/*
 * SetUp puts a project context over a document backed by an in-memory buffer and hands it
 * recorders in place of the navigation and the views. A test then calls pLoad or pLoadWithProject
 * to create the objects from the document, works through the context, and checks what the
 * recorders and changedTo have gathered. The variants pointer is null until one of these loads has
 * run. TearDown releases the context and then the document, while the recorders and the buffer
 * still exist as fixture members.
 */
#pragma once

// A project context on a real project document (a new project's skeleton in memory), with the real
// variants and variant classes; only the navigation, the views and the dialogs are stand-ins.

#include "ModelFixtures.h"
#include "ModelStandIns.h"
#include "ProjectServices.h"
#include "ScriptedDialogs.h"
#include "TKXBAObject.h"
#include "TQDObjectFactory.h"
#include "TQDProjectData.h"
#include "TQDProjectGeneral.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "TKXDatabase.h"
#include "TXMLProjectDB18599.h"

#include <QBuffer>
#include <QStringList>

#include <gtest/gtest.h>

// SetUp calls this before every test, so it has to tolerate repeated calls within one process.
void registerStandIns();

// The navigation trees of the variants: records what the model asks of them by variant name.
class RecordingNavigation : public ProjectNavigation
{
public:
    // Counts requests to clear the navigation, not the nodes added afterwards.
    void pClearNavigation(TKXBusinessObject *) override { ++builds; }
    void pAddNavigationNode(TKXBusinessObject *variant, TKXBusinessObject *object, TKXBusinessObject *, bool) override
    {
        // Node and show/hide entries share one log, so a test can check their order relative to
        // each other.
        log.append(QString("node %1 in %2").arg(object->GetaName(), variant->GetaName()));
    }
    void pSelectNavigationNode(TKXBusinessObject *, TKXBusinessObject *) override {}
    // The list keeps duplicates: a variant added twice appears twice, and a single removal drops
    // both entries.
    void pAddVariantNavigation(TKXBusinessObject *variant) override { trees.append(variant); }
    void pRemoveVariantNavigation(TKXBusinessObject *variant) override { trees.removeAll(variant); }
    void pShowFocusedPage(TKXBusinessObject *variant, bool show) override
    {
        log.append(QString(show ? "show " : "hide ") + variant->GetaName());
    }
    // Answers with whatever the test has put in shown, for any variant; null by default.
    TKXBusinessObject *oGetShownObject(TKXBusinessObject *) override { return shown; }

    QStringList log;
    QList<TKXBusinessObject *> trees;
    TKXBusinessObject *shown = nullptr;
    int builds = 0;
};

// One object plays both roles: SetUp passes it as the result views and as the message view.
class RecordingViews : public ResultViews, public MessageView
{
public:
    void pRefreshResultInspector() override {}
    void pRefreshVariantResults() override {}
    void pRefreshResultDiagram() override { ++diagramRefreshes; }
    void pSetResultViewsOutdated(bool) override {}
    // Keeps only the list from the latest call.
    void pShowResultObjects(const QList<TKXBusinessObject *> &objects) override { inspected = objects; }
    void pClearEvents() override { ++cleared; }
    void pShowEvent(QObject *) override {}

    QList<TKXBusinessObject *> inspected;
    int diagramRefreshes = 0;
    int cleared = 0;
};

// A page adapter that counts the mode changes it is told about.
class ModeAwareAdapter : public TKXBAObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ModeAwareAdapter(QObject *owner = nullptr) : TKXBAObject(owner) {}
    int iShowGUI() override { return 0; }
    void pCommitObject(TKXObject *) override {}
    // Q_INVOKABLE makes the method callable by name through the meta-object.
    Q_INVOKABLE void pCertificationModeChanged() { ++modeChanges; }
    int modeChanges = 0;
};

// Inherits the counter but has its own meta-object, so the two adapters differ by class name.
class OtherAdapter : public ModeAwareAdapter
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit OtherAdapter(QObject *owner = nullptr) : ModeAwareAdapter(owner) {}
};

// The consumption survey as the project data sees it: it chooses a weather station for a post code.
class TQDConsumptionSurvey : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDConsumptionSurvey(QObject *owner = nullptr) : TQDObject(owner) {}
    // Keeps the post codes in call order, repeats included.
    Q_INVOKABLE void pAssignWeatherStation(const QString &postCode) { postCodes.append(postCode); }
    QStringList postCodes;
};

class VariantsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerStandIns();
        stream.open(QIODevice::ReadWrite);
        // The translation callback wraps a name in angle brackets, so "Zone" becomes "<Zone>".
        document = kxCreate<TXMLProjectDB18599>(nullptr, 4, [](const QString &name) { return '<' + name + '>'; },
                                                &stream);
        ProjectContextOptions o;
        o.projectDatabase = document;
        o.navigation = &navigation;
        o.resultViews = &views;
        o.messageView = &views;
        context = kxCreate<TQDObjectFactory>(o);
        // On failure this leaves SetUp and the test body is skipped, but TearDown still runs.
        ASSERT_FALSE(context->bSetupFailed());
        context->variants().SetOnVariantChanged([this](TQDVariant *variant) { changedTo.append(variant->GetaName()); });
    }
    void TearDown() override
    {
        // The context was given the document pointer, so it goes first.
        kxFree(context);
        document->Free();
    }

    // Reads the variants, each variant's building and the building's zones from the document, the way
    // the project tree does.
    void pLoad(bool withProject = false)
    {
        context->pLoadProject([this, withProject](TQDObjectFactory &c) {
            if (withProject)
                readProject(c);
            // Parents come before children, because each is passed to the creation of the next
            // level.
            variants = c.oCreate<TQDVariants>(QStringLiteral("Variants"));
            for (const QString &name : childNames("Variants", "Variant"))
                readVariantContents(c, c.oCreate<TQDVariant>("Variants," + name, variants), name);
        });
    }
    // The project-wide objects first, then the variants, as the project tree reads them.
    void pLoadWithProject() { pLoad(true); }
    void readProject(TQDObjectFactory &c)
    {
        general = c.oCreate<TQDProjectGeneral>(QStringLiteral("Administration,ProjectDataName"));
        data = c.oCreate<TQDProjectData>(QStringLiteral("ProjectData,ObjectData"), general);
    }
    static void readVariantContents(TQDObjectFactory &c, TQDVariant *variant, const QString &elementName)
    {
        // Paths are comma-separated: for element "Variant1" this gives
        // "Variants,Variant1,Building", and its zone "Zone2" is read from
        // "Variants,Variant1,Building,Zones,Zone2,Condition".
        const QString path = "Variants," + elementName + ",Building";
        auto *building = c.oCreate<TQDBuilding>(path, variant);
        QStringList zones;
        c.oGetDatabase()->pReadNames(path + ",Zones", zones);
        for (const QString &zone : zones)
            if (zone.startsWith("Zone"))
                c.oCreate<TQDZone>(path + ",Zones," + zone + ",Condition", building);
    }
    QStringList childNames(const QString &path, const QString &prefix)
    {
        QStringList names, result;
        document->pReadNames(path, names);
        for (const QString &name : names)
            if (name.startsWith(prefix))
                result.append(name);
        return result;
    }
    // Reads the building's zone registry rather than the document, so it reflects the objects now
    // registered.
    QStringList zoneNames(TQDVariant *variant)
    {
        QStringList names;
        for (TKXBusinessObject *zone : context->guidIndex().oGetRegistryOf(variant->oGetBuilding(), GuidRegistry::Zones)->objects())
            names.append(zone->GetaName());
        return names;
    }
    TQDVariant *variant(int index) { return variants->oGetVariant(index); }

    ScriptedDialogs dialogs;
    QBuffer stream;
    TXMLProjectDB18599 *document = nullptr;
    RecordingNavigation navigation;
    RecordingViews views;
    TQDObjectFactory *context = nullptr;
    TQDVariants *variants = nullptr;
    // Stays null, like data, after a plain pLoad.
    TQDProjectGeneral *general = nullptr;
    TQDProjectData *data = nullptr;
    QStringList changedTo;
};
