#pragma once

#include <QList>
#include <QString>

// The reports the program makes of an open project, one row each: what the menus show, what a report needs
// of the calculation and what it is made of. The menus, the report commands and the program's dispatch
// read a report's facts here; nothing else names a report by its caption.
enum class ReportId
{
    ConsultingReport,
    InputLog,
    EnvelopeList,
    EnergyCertificate,          // the certificate of a building that is not a dwelling
    DemandCertificateWG,        // a dwelling's demand certificate, printed with its dena data file
    ConsumptionCertificateWG,   // a dwelling's consumption certificate (in no menu)
    BuildingSummary,            // "Report": the building summary's window, made of no template
    TemplateEditor,             // the report template editor on a provider of its own
};

// What the report command calculates before the report is made.
enum class ReportCalculation
{
    None,
    CurrentVariant,
    AllVariants,
};

// The options form shown before the report.
enum class ReportOptions
{
    None,
    Certificate,   // the certificate's print options, kept with the project's certificate data
};

// A template and the data provider its own fields come from (empty: none).
struct ReportSource
{
    QString templateFile{}; // in "originals" beside the program folder
    QString provider{};
};

struct ReportKind
{
    ReportId id;
    QString caption{};            // the menu item's caption, also the report's name in messages
    QString itemName{};           // the menu item's object name (empty: the report has no item)
    QString title{};              // the report window's title (empty: no template report)
    ReportSource source{};
    ReportSource residential{};   // a dwelling's template where it differs (empty file: the source)
    QString simplifiedFile{};     // the template of a building calculated as one zone where it differs
    bool storedCopy = false;      // made from the user's edited copy of the template where there is one
    bool currentVariant = false;  // its provider starts on the current variant, not the main one
    bool showsResults = false;    // made only when the current variant's calculation succeeds
    ReportCalculation calculation = ReportCalculation::None;
    ReportOptions options = ReportOptions::None;
};

namespace ReportKinds {

// Every report; the menus place their items themselves.
const QList<ReportKind> &all();
// The report of that id.
const ReportKind &of(ReportId id);

} // namespace ReportKinds
