#pragma once

#include "ReportDataSource.h"
#include "ReportKinds.h"

#include <QString>

#include <functional>
#include <memory>

class TKXDataProvider;
class TQDProjectContainer;
class TQDReportObjectFactory;

// The report commands' way into the report factory: each entry empties the factory's provider cache, makes
// the report, sets its title, template, program folder and default provider from its row of the report
// table (`ReportKinds`), runs it and frees it. A missing or unreadable template ends the entry with the
// report's EKXException.
class ReportEntries
{
public:
    // The program folder (the templates lie in "../originals" beside it), the project file in memory and
    // the number of the user-interface style the report window takes.
    ReportEntries(TQDReportObjectFactory &factory, QString programFolder, TQDProjectContainer *container, int style);

    // A template report of the open project: a dwelling's template where the report has one, the one-zone
    // template where the building is calculated as one zone.
    void pPrint(ReportId id);

    void pPrintEnergyCertificate();
    // The demand certificate of a dwelling, over the current variant, with the same print options.
    void pPrintDemandCertificateWG();
    void pPrintConsultingReport(bool residential);
    void pPrintInputLog();
    void pPrintEnvelopeList();
    void pPrintConsumptionCertificateWG();
    void pEditReportTemplates();

    // The folder the report window's exports start in: the project's own.
    void pSetFileFolder(const QString &folder) { m_fileFolder = folder; }

    static const QString kEditorCaption;   // "Bearbeitung für Berichte aktiviert"

    // The windows the entries show. The program's window library sets these makers; without them (tests,
    // headless runs) the report window answers OK at once, there is no option form and no editor.
    using WindowMaker = std::function<std::unique_ptr<ReportWindow>()>;
    // The certificate's print options, with the building name for its main-usage field.
    using OptionFormMaker = std::function<std::unique_ptr<ReportOptionForm>(const QString &mainUsage)>;
    using EditorOpener = std::function<void(TKXDataProvider &provider, const QString &caption, int style)>;
    static void pSetWindowMaker(WindowMaker maker);
    static void pSetOptionFormMaker(OptionFormMaker maker);
    static void pSetEditorOpener(EditorOpener opener);

    // What the last entry asked for, kept for the caller's log and its tests.
    QString aLastTemplate;
    QString aLastDefaultProvider;

private:
    void pPrint(const ReportKind &kind, bool residential);
    void pRun(const ReportKind &kind, const ReportSource &source, std::unique_ptr<ReportOptionForm> optionForm,
              const QString &instanceKey);
    std::unique_ptr<ReportOptionForm> oCertificateOptions();

    TQDReportObjectFactory &m_factory;
    QString m_programFolder;
    TQDProjectContainer *m_container;
    int m_style;
    QString m_fileFolder;
};
