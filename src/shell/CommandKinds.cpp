#include "CommandKinds.h"

#include "KindTable.h"
#include "ReportKinds.h"

#include <QStyle>

namespace CommandKinds {

namespace {

using E = CommandEnabled;
using Id = CommandId;

CommandKind row(Id id, const char *caption, const char *itemName, int icon = -1, E enabled = E::WithItsMenu)
{
    return {id, QString::fromUtf8(caption), QString::fromUtf8(itemName), icon, enabled};
}

// A command whose item stands among the reports: its caption and object name are those of the report's row.
CommandKind reportRow(Id id, ReportId report)
{
    const ReportKind &kind = ReportKinds::of(report);
    return {id, kind.caption, kind.itemName};
}

CommandKind keyed(CommandKind kind, QKeySequence key)
{
    kind.key = key;
    return kind;
}

CommandKind keyed(CommandKind kind, QKeySequence::StandardKey key)
{
    kind.standardKey = key;
    return kind;
}

CommandKind tipped(CommandKind kind, const char *tip, QKeySequence::StandardKey tipKey = QKeySequence::UnknownKey)
{
    kind.tip = QString::fromUtf8(tip);
    kind.tipKey = tipKey;
    return kind;
}

CommandKind checkable(CommandKind kind)
{
    kind.checkable = true;
    return kind;
}

} // namespace

const QList<CommandKind> &all()
{
    static const QList<CommandKind> kinds = {
        tipped(row(Id::NewProject, "Neu", "AdvToolBarButton_New", QStyle::SP_FileIcon, E::OpenProject),
               "Projekt schließen und ein neues anlegen (%1)", QKeySequence::New),
        keyed(row(Id::OpenProject, "Öffnen", "acProjectLoad", QStyle::SP_DialogOpenButton), QKeySequence::Open),
        keyed(row(Id::SaveProject, "Speichern", "acProjectSave", QStyle::SP_DialogSaveButton, E::OpenProject),
              QKeySequence::Save),
        // Ctrl+N leads to a new project: from an open one to the start page, on the start page it makes the
        // project of the kind chosen there.
        keyed(row(Id::NewProjectByKey, "Neues Projekt", "acNewProject"), QKeySequence::New),
        row(Id::NewItem, "Neu", "mnItemNew"),
        row(Id::SaveProjectAs, "Speichern als", "acProjectSaveAs", -1, E::OpenProject),
        row(Id::SaveProjectToDatabase, "Speichern in DB", "mnItemSaveToDB", -1, E::OpenProject),
        row(Id::CloseProject, "Projekt schließen", "acProjectClose", -1, E::OpenProject),
        row(Id::SaveAsXml, "Speichern als XML", "mnItemSaveAsXML"),
        row(Id::SaveWithoutCipher, "Speichern o. Crypt", "mnItemSaveWithoutCrypt"),
        row(Id::ObjectModelViewer, "ObjectModelViewer", "mnItemObjectModelViewer"),
        row(Id::ElementLists, "Bauteillisten", "mnItemElementLists"),
        row(Id::ElementAssignment, "Bauteilzuweisung (Geister-Bauteile)", "mnItemElementAssignment"),
        row(Id::DeleteGhostElements, "Geisterbauteile löschen", "mnItemDeleteGhostElements"),
        row(Id::EnvelopeAnalysis, "Hüllflächenanalyse", "mnItemEnvelopeAnalysis"),
        row(Id::RenumberOrientations, "Orientierung der Bauteile ändern", "mnItemRenumberOrientations"),
        row(Id::ProjectVersion, "Version der Projektdatei", "mnItemProjectVersion"),
        row(Id::ProjectTypeToMultiZone, "Projekttyp Einzoner zu Mehrzoner ändern", "mnItemProjectTypeToMultiZone"),
        row(Id::InfoboxEditable, "Infobox editierbar", "mnItemInfoboxEditable"),
        row(Id::Assistant, "LumoraAssistent", "mnItemLumoraAssistent"),
        keyed(row(Id::Exit, "Beenden", "mnItemExit"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
        checkable(row(Id::BottomAreaVisible, "Infobereich unten sichtbar", "mnItemBottomVisible")),
        checkable(row(Id::RightAreaVisible, "Infobereich rechts sichtbar", "mnItemRightVisible")),
        keyed(row(Id::HelpNonResidential, "Hilfe (Tutorial) Nichtwohnbau", "mnItemHelpNonResidential"),
              QKeySequence(Qt::Key_F1)),
        row(Id::HelpResidential, "Hilfe (Tutorial) Wohnbau", "mnItemHelpResidential"),
        row(Id::ConsumptionGuide, "Anleitung Quelto:Verbrauch", "HilfeAnleitung1"),
        row(Id::ConsumptionRules, "Regeln für Energieverbrauchskennwerte (BMVBS)", "BMVBS"),
        row(Id::Validation, "Validierung", "mnItemValidation"),
        row(Id::About, "Über...", "mnItemAbout"),
        row(Id::ContextHelp, "Kontext", "acKontextHelp", QStyle::SP_MessageBoxQuestion),
        row(Id::VariantNew, "Neu", "mnItemVariantNew"),
        row(Id::VariantRename, "Umbenennen", "mnItemVariantRename"),
        row(Id::VariantDelete, "Löschen", "mnItemVariantDelete"),
        checkable(row(Id::MainVariant, "Hauptvariante", "mnItemMainVariant")),
        row(Id::Mode, "Nachweis", "AdvToolBarButton_Mode", QStyle::SP_DialogApplyButton, E::OpenProject),
        // The calculation of the current variant, which otherwise only result pages and reports start.
        tipped(keyed(row(Id::Calculate, "Berechnen", "acCalculate", QStyle::SP_MediaPlay, E::OpenProject),
                     QKeySequence(Qt::Key_F9)),
               "Aktuelle Variante berechnen (F9)"),
        // Ctrl+M anywhere in the window while a project is open; without one the key goes on to the control.
        keyed(row(Id::ZoneTable, "Zonentabelle", "acZoneTable", -1, E::OpenProject), QKeySequence(Qt::CTRL | Qt::Key_M)),
        row(Id::OnlineConsumption, "Verbrauch", "mnItemOnlineConsumption"),
        row(Id::OnlineDemand, "Bedarf", "mnItemOnlineDemand"),
        reportRow(Id::DenaDemand, ReportId::DemandCertificateWG),
        row(Id::DenaConsumption, "Verbrauchsausweis (dena)", "mnItemDenaConsumption"),
        // The trailing blank is the caption as the program has always shown it.
        row(Id::DenaConsumptionPrint, "EnEV-Verbrauchsausweis ", "mnItemDenaConsumptionCertificate"),
        row(Id::SurveyConsumption, "Verbrauch", "mnItemSurveyConsumption"),
        row(Id::SurveyDemand, "Bedarf", "mnItemSurveyDemand"),
        row(Id::CertificateData, "EnEV", "mnItemEnEV"),
        row(Id::AssistantTransfer, "Übernehmen", "AdvToolBarButton_GeoTransfer", QStyle::SP_ArrowDown),
        checkable(row(Id::AssistantLock, "Sperren", "AdvToolBarButton_GeoLock", QStyle::SP_BrowserStop)),
        row(Id::Materials, "Baustoffe", "mnItemMaterials", -1, E::OpenProject),
        row(Id::Constructions, "Aufbauten", "mnItemConstructions", -1, E::OpenProject),
        row(Id::EnergySources, "Energieträger", "mnItemEnergySources", -1, E::OpenProject),
        row(Id::Windows, "Fenster", "mnItemWindows", -1, E::OpenProject),
        row(Id::SunProtections, "Sonnenschutz", "mnItemSunProtections", -1, E::OpenProject),
        row(Id::Renewals, "Modernisierungsmaßnahmen", "mnItemRenewals", -1, E::OpenProject),
        row(Id::Contacts, "Adressen", "mnItemContacts", -1, E::OpenProject),
        row(Id::DatabaseBackup, "Datenbank sichern", "mnItemBackup", -1, E::NoProject),
        row(Id::DatabaseRestore, "Datenbank wieder herstellen", "mnItemRestore", -1, E::NoProject),
        row(Id::DatabaseEnergySources, "Energieträger", "mnItemDatabaseEnergySources"),
    };
    return kinds;
}

const CommandKind &of(CommandId id)
{
    return KindTable::of(all(), id, "a command id without its row in the command table");
}

const CommandKind *find(CommandId id)
{
    return KindTable::find(all(), id);
}

QKeySequence shortcutOf(const CommandKind &kind)
{
    return kind.standardKey == QKeySequence::UnknownKey ? kind.key : QKeySequence(kind.standardKey);
}

QString tipOf(const CommandKind &kind)
{
    if (kind.tipKey == QKeySequence::UnknownKey)
        return kind.tip;
    return kind.tip.arg(QKeySequence(kind.tipKey).toString(QKeySequence::NativeText));
}

} // namespace CommandKinds
