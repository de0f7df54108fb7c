/*
 * Builds survey files in memory and runs them through the importer against an opened project.
 * surveyGroup and surveyDocument turn name and value pairs into XML bytes, import writes these to
 * a temporary file and hands its path to the importer, and the accessors then read the result back
 * from the project. The accessors look the objects up on every call, so they follow an import that
 * adds parts. SetUp has to register the import classes before makeImporter can find the importer
 * by its class name.
 */
#pragma once

#include "AssistantFixture.h"
#include "AssistantImportClasses.h"
#include "ScriptedDialogs.h"
#include "TQDBuilding.h"
#include "TQDContact.h"
#include "TQDProjectData.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TVLGeometricParameter.h"
#include "TVLXMLImporter.h"

#include <QFile>
#include <QTemporaryDir>

#include <initializer_list>
#include <utility>
#include <vector>

// A survey group written as the survey service writes it.
using SurveyItems = std::vector<std::pair<const char *, const char *>>;

// Item names and values are escaped, so they may hold quotes, ampersands or umlauts, but the group
// name goes in as it stands and must be plain ASCII without markup characters.
inline QByteArray surveyGroup(const char *name, const SurveyItems &items)
{
    QByteArray text = QByteArray("<gruppe name=\"") + name + "\">";
    for (const auto &[item, value] : items)
        text += "<item name=\"" + QString::fromUtf8(item).toHtmlEscaped().toUtf8() + "\" value=\""
                + QString::fromUtf8(value).toHtmlEscaped().toUtf8() + "\"/>";
    return text + "</gruppe>";
}

inline QByteArray surveyDocument(std::initializer_list<QByteArray> groups)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>";
    for (const QByteArray &group : groups)
        text += group;
    return text + "</data>\n";
}

// The program's project with its assistant projects, an importer made through the project's factory as
// the main window makes it, and a scripted dialog service that records the information boxes.
class ImportFixture : public AssistantFixture
{
protected:
    void SetUp() override
    {
        AssistantFixture::SetUp();
        registerAssistantImportClasses(ClassRegistry::instance());
        importer = makeImporter();
    }
    // Gives nullptr when the class is not registered or the factory makes something else.
    TVLXMLImporter *makeImporter() const
    {
        const QMetaObject *meta = ClassRegistry::instance().find(QStringLiteral("TVLXMLImporter"));
        return meta ? qobject_cast<TVLXMLImporter *>(context->oCreateObject(meta, QString(), nullptr)) : nullptr;
    }
    // Truncates, so repeated imports in one test reuse the same file name without leftovers from a
    // longer survey.
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("erfassung.qvb"))
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    bool import(const QByteArray &bytes) { return importer->ImportSurveyFile(write(bytes)); }

    // The current variant's assistant project, which the importer fills when none is set.
    TVLProject *current() const
    {
        TQDVariant *variant = context->oGetCurrentVariant();
        auto *wizard = qobject_cast<TVLProjectWizard *>(variant ? variant->oGetAssistantProject() : nullptr);
        return wizard ? wizard->oGetProject() : nullptr;
    }
    TVLBuildingPart *part(int index = 0) const { return current() ? current()->oGetBuildingPart(index) : nullptr; }
    // Dereferences the part unchecked, so the part of that index must exist; an unknown side name
    // is for the caller to check.
    TVLGeometricParameter *side(const char *name, int index = 0) const
    {
        return part(index)->oGetSides()->oGetParameterByName(QLatin1String(name));
    }
    TVLGeometricParameter *roofParameter(const char *name) const
    {
        return part()->oGetRoofParameters()->oGetParameterByName(QLatin1String(name));
    }
    TQDProjectData *projectData() const { return qobject_cast<TQDProjectData *>(context->oGetProjectData()); }
    TQDZone *zone() const { return context->oGetCurrentBuilding()->oGetZones()->oGetFirstZone(); }

    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    TVLXMLImporter *importer = nullptr;
};
