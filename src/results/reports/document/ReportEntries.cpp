#include "ReportEntries.h"

#include "CertificateOptions.h"
#include "FactoryDataSource.h"
#include "TKXDataProvider.h"
#include "TKXWPReport.h"
#include "TQDBuilding.h"
#include "TQDObjectFactory.h"
#include "TQDReportObjectFactory.h"
#include "TQDVariant.h"

namespace {

ReportEntries::WindowMaker &windowMaker()
{
    static ReportEntries::WindowMaker maker;
    return maker;
}

ReportEntries::OptionFormMaker &optionFormMaker()
{
    static ReportEntries::OptionFormMaker maker;
    return maker;
}

ReportEntries::EditorOpener &editorOpener()
{
    static ReportEntries::EditorOpener opener;
    return opener;
}

// The window of runs without a screen: the report is taken as shown and closed with OK.
class AcceptingWindow : public ReportWindow
{
public:
    Result exec(ReportDocument &, const QString &, int) override { return Result::Ok; }
};

TQDBuilding *currentBuilding(TQDReportObjectFactory &factory)
{
    TQDObjectFactory *context = factory.oContext();
    return context ? context->oGetCurrentBuilding() : nullptr;
}

} // namespace

const QString ReportEntries::kEditorCaption = QStringLiteral("Bearbeitung für Berichte aktiviert");

ReportEntries::ReportEntries(TQDReportObjectFactory &factory, QString programFolder, TQDProjectContainer *container,
                             int style)
    : m_factory(factory), m_programFolder(std::move(programFolder)), m_container(container), m_style(style)
{
}

void ReportEntries::pSetWindowMaker(WindowMaker maker) { windowMaker() = std::move(maker); }
void ReportEntries::pSetOptionFormMaker(OptionFormMaker maker) { optionFormMaker() = std::move(maker); }
void ReportEntries::pSetEditorOpener(EditorOpener opener) { editorOpener() = std::move(opener); }

void ReportEntries::pRun(const QString &title, const QString &templateName, const QString &defaultProvider,
                         bool useStoredCopy, std::unique_ptr<ReportOptionForm> optionForm,
                         const QString &instanceKey, bool certificate)
{
    // Two reports in a row never share a provider: each starts from an empty cache.
    m_factory.pClearProviders();
    aLastTemplate = templateName;
    aLastDefaultProvider = defaultProvider;
    m_factory.oDefaultProvider = defaultProvider.isEmpty() ? nullptr : m_factory.oGetDataProvider(defaultProvider);
    if (m_factory.oDefaultProvider && !instanceKey.isEmpty())
        m_factory.oDefaultProvider->bSelectInstanceByKey(instanceKey);

    FactoryDataSource source(m_factory);
    std::unique_ptr<ReportWindow> window = windowMaker() ? windowMaker()() : nullptr;
    if (!window)
        window = std::make_unique<AcceptingWindow>();
    window->pSetFileFolder(m_fileFolder);
    auto report = std::make_unique<TKXWPReport>(m_container);
    report->aTitle = title;
    report->aTemplateName = templateName;
    report->aProgramFolder = m_programFolder;
    if (TQDObjectFactory *context = m_factory.oContext()) {
        report->aProgramVersion = context->GetaProgramVersion();
        report->aKernelVersion = context->strGetKernelVersion();
    }
    report->oFactory = &source;
    report->oWindow = window.get();
    report->oOptionForm = std::move(optionForm);
    if (certificate) {
        // The print options are the project's certificate data: what the user leaves in the form is kept
        // with the project, and the certificate prints what was kept.
        TQDObjectFactory *context = m_factory.oContext();
        report->oOptionValues = CertificateOptions::oRead(context);
        report->onOptionsTaken = [context](const CertificateOptions::Values &values) {
            CertificateOptions::pKeep(context, values);
            return CertificateOptions::oRead(context);
        };
    }
    report->pCreateWPReport(m_style, useStoredCopy);
}

std::unique_ptr<ReportOptionForm> ReportEntries::oCertificateOptions()
{
    if (!optionFormMaker())
        return nullptr;
    // Without the project's certificate data the building's name is offered as the main usage; with it the
    // form shows the data's own.
    if (!CertificateOptions::oRead(m_factory.oContext()).isEmpty())
        return optionFormMaker()(QString());
    TQDBuilding *building = currentBuilding(m_factory);
    return optionFormMaker()(building ? building->GetaName() : QString());
}

void ReportEntries::pPrintEnergyCertificate()
{
    pRun(QStringLiteral("Energieausweis für Nichtwohngebäude"), QStringLiteral("rep_ber_enev_nwg04.wpt"),
         QStringLiteral("par13"), true, oCertificateOptions(), QString(), true);
}

void ReportEntries::pPrintDemandCertificateWG()
{
    // The dwelling's certificate describes the variant the user works on, as its data file for the print
    // module does, not the main variant the residential provider starts on.
    const TQDVariant *variant = m_factory.oContext() ? m_factory.oContext()->oGetCurrentVariant() : nullptr;
    pRun(QStringLiteral("Energieausweis für Wohngebäude"), QStringLiteral("rep_ber_enev_wg_bedarf.wpt"),
         QStringLiteral("WohnbauMain"), true, oCertificateOptions(), variant ? variant->GetaGUID() : QString(), true);
}

void ReportEntries::pPrintConsultingReport(bool residential)
{
    if (residential)
        pRun(QStringLiteral("Beratungsbericht"), QStringLiteral("berat_wb.wpt"), QStringLiteral("WohnbauMain"), true);
    else
        pRun(QStringLiteral("Beratungsbericht"), QStringLiteral("berat1.wpt"), QStringLiteral("par13"), true);
}

void ReportEntries::pPrintInputLog()
{
    TQDBuilding *building = currentBuilding(m_factory);
    const bool simplified = building && building->GetbApplyIfPossibleSimplifiedCalculationForNRBuilding();
    pRun(QStringLiteral("Eingabeprotokoll"),
         simplified ? QStringLiteral("rep_prot_all_einzoner.wpt") : QStringLiteral("rep_prot_all01.wpt"),
         QStringLiteral("par13"), false);
}

void ReportEntries::pPrintEnvelopeList()
{
    // The title is written as the program has always shown it.
    pRun(QStringLiteral("Hüllfächenliste"), QStringLiteral("rep_huell_01.wpt"), QString(), false);
}

void ReportEntries::pPrintConsumptionCertificateWG()
{
    pRun(QStringLiteral("Verbrauchsausweis für Wohngebäude"), QStringLiteral("rep_ber_enev_wg2.wpt"), QString(), true);
}

void ReportEntries::pEditReportTemplates()
{
    // The editor works on a provider of its own, outside the report cache.
    std::unique_ptr<TKXDataProvider> provider = m_factory.oMakeResidentialProvider();
    aLastTemplate.clear();
    aLastDefaultProvider = QStringLiteral("WohnbauMain");
    if (editorOpener() && provider)
        editorOpener()(*provider, kEditorCaption, m_style);
}
