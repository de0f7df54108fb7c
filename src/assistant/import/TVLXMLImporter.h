#pragma once

#include "SurveyFile.h"
#include "TQDObject.h"

#include <QPointer>

class TVLBuildingPart;
class TVLProject;

// Reads an online demand survey into a modelling-assistant project: ground plan, windows, roof and basement
// of its first and second building part, and the building, zone, project and owner data the survey asks
// for. The survey's groups are read in document order; an item whose value does not convert is skipped.
class TVLXMLImporter : public TQDObject
{
    Q_OBJECT
    // The project to fill (not owned); unset: the current variant's assistant project.
    Q_PROPERTY(QObject *oVLProjekt READ GetoVLProjekt WRITE SetoVLProjekt STORED false)
public:
    Q_INVOKABLE explicit TVLXMLImporter(QObject *owner = nullptr);

    QObject *GetoVLProjekt() const;
    void SetoVLProjekt(QObject *value);

    // Imports the file and keeps its text in the project's aXML. A file that cannot be read, is too
    // large, does not parse or has no "data" element raises and changes nothing.
    Q_INVOKABLE bool ImportSurveyFile(const QString &fileName);

    // One part group each; suffix "1" the first part, "2" the second (added to a project of one part).
    bool ImportFloorPlan(const SurveyGroup &group, const QString &suffix);
    bool ImportWindowAreas(const SurveyGroup &group, const QString &suffix);
    bool ImportRoof(const SurveyGroup &group, const QString &suffix);
    bool ImportBasement(const SurveyGroup &group, const QString &suffix);
    // One item of a data group; never raises.
    void ImportBuildingData(const QString &groupName, const QString &itemName, const QString &itemValue);

    // The title of the information boxes.
    static const char *const kTitle;

private:
    // The project to fill: the one set, else the current variant's assistant project.
    TVLProject *oProject() const;
    // The part a group refers to, or nullptr when the group is to be left alone: an unknown suffix, a
    // part that does not exist, a group shorter than its guard item (with a message) or an empty guard.
    TVLBuildingPart *oPartForGroup(const SurveyGroup &group, const QString &suffix, int guardItem);

    QPointer<TVLProject> m_project;
};
