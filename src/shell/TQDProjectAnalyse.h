#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ProjectContext;
class TQDBuilding;
class TQDConstructionElement;
class TQDConstructionElementsDB;
class TQDLighteningDomain;

// The support tools of "Projektanalysen", each on the current building of the open project: the check of
// the elements' lighting-domain assignment, the removal of elements that no domain lists (ghost
// elements), the list of the elements by construction type, the list of each zone's envelope elements and
// the renumbering of the elements' orientations. The reports are plain text files; a cancelled save
// dialog writes them under their fixed names into the report folder.
class TQDProjectAnalyse
{
public:
    static const QString kAssignmentReportName;   // "Halvek18599_Analyse.txt"
    static const QString kEnvelopeReportName;     // "Halvek18599_Analyse_pCheckHuellflaeche.txt"

    // The object factory of the open project (not owned); reportFolder: where a report goes when the save
    // dialog is cancelled, and where the dialog starts.
    TQDProjectAnalyse(ProjectContext *context, const QString &reportFolder);

    // Orientation codes 1..8 of every element become the compass order's (1→8, 2→7, 3→4, 4→2, 5→1, 6→3,
    // 7→5, 8→6); other codes stay. Not its own inverse.
    void RenumberOrientations();
    // Reports every element that a lighting domain it names does not list, or that names none and whose
    // zones' first domains do not list it either (storing the domain found). With repair, an element
    // without its domain is put into its zone's first domain, the zone made when missing.
    void pCheckElementAssignment(bool repair);
    // Deletes every element that a domain it names does not list, or that names no existing domain.
    void pDeleteGhostElements();
    // The elements by construction type, with name, GUID, area, zone and domain.
    void pListElementsByType();
    // Per zone its envelope area and, per lighting domain, its elements with area, U-value, H_T and F_x.
    void pListZoneEnvelopes();

    // The report lines of the last list or check (also when it was not written).
    const QStringList &lines() const { return m_lines; }
    // The file the last report was written to; empty when none was.
    const QString &strWrittenFile() const { return m_writtenFile; }

    // Numbers in the reports: shortest round-trip form, decimal comma.
    static QString strNumber(double value);

private:
    TQDBuilding *oBuilding() const;
    TQDConstructionElementsDB *oElements(bool create) const;
    QList<TQDConstructionElement *> elements() const;
    TQDLighteningDomain *oDomain(const QString &guid) const;
    bool bIsGhost(const TQDConstructionElement *element) const;
    // Asks for the file (save dialog) and writes the lines; a cancelled dialog writes to the fixed name.
    void pWriteReport(const QString &fallbackName);

    ProjectContext *m_context;
    QString m_reportFolder;
    QStringList m_lines;
    QString m_writtenFile;
};
