#pragma once

#include "ReportDataSource.h"

#include <QString>

#include <functional>
#include <memory>

class TKXDataProvider;
class TQDProjectContainer;
class TQDReportObjectFactory;

// The report commands' way into the report factory: each entry empties the factory's provider cache, makes
// the report, sets its title, template, program folder and default provider, runs it and frees it. A
// missing or unreadable template ends the entry with the report's EKXException.
class ReportEntries
{
public:
    // The program folder (the templates lie in "../originals" beside it), the project file in memory and
    // the number of the user-interface style the report window takes.
    ReportEntries(TQDReportObjectFactory &factory, QString programFolder, TQDProjectContainer *container, int style);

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
    void pRun(const QString &title, const QString &templateName, const QString &defaultProvider,
              bool useStoredCopy, std::unique_ptr<ReportOptionForm> optionForm = {},
              const QString &instanceKey = QString(), bool certificate = false);
    std::unique_ptr<ReportOptionForm> oCertificateOptions();

    TQDReportObjectFactory &m_factory;
    QString m_programFolder;
    TQDProjectContainer *m_container;
    int m_style;
    QString m_fileFolder;
};
