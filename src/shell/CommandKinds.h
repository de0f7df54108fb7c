#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

// The main window's commands other than the reports (those are the rows of ReportKinds), one row each: the
// item's caption and object name, its icon, key and tool tip and when it is enabled. The ribbon and its menus
// place the items by id and the window registers each command's handler by id (TFormmZuzAre::pOnCommand);
// nothing else names a command by its caption or sets what its row holds.
enum class CommandId
{
    // "Projekt" and the menu "Allgemein".
    NewProject,            // the ribbon's "Neu": the open project closed, the start page shown
    OpenProject,
    SaveProject,
    NewProjectByKey,       // Ctrl+N, the window's own
    NewItem,               // "Allgemein" > "Neu"
    SaveProjectAs,
    SaveProjectToDatabase,
    CloseProject,
    SaveAsXml,
    SaveWithoutCipher,
    ObjectModelViewer,
    ElementLists,
    ElementAssignment,
    DeleteGhostElements,
    EnvelopeAnalysis,
    RenumberOrientations,
    ProjectVersion,
    ProjectTypeToMultiZone,
    InfoboxEditable,
    Assistant,
    Exit,
    // "Toolboxen", "Hilfe".
    BottomAreaVisible,
    RightAreaVisible,
    HelpNonResidential,
    HelpResidential,
    ConsumptionGuide,
    ConsumptionRules,
    Validation,
    About,
    ContextHelp,
    // "Varianten", "Modus", "Berechnung".
    VariantNew,
    VariantRename,
    VariantDelete,
    MainVariant,
    Mode,
    Calculate,
    ZoneTable,             // Ctrl+M, the window's own
    // "Onlineimport", "Ausdruck", "Geometrieassistent".
    OnlineConsumption,
    OnlineDemand,
    DenaDemand,            // "Berichte" > "Bedarfsausweis (dena)", captioned and named by its report's row
    DenaConsumption,       // "Berichte" > "Verbrauchsausweis (dena)"
    DenaConsumptionPrint,  // the consumption edition's "Berichte" > "EnEV-Verbrauchsausweis "
    SurveyConsumption,
    SurveyDemand,
    CertificateData,       // "Berichte" > "EnEV"
    AssistantTransfer,
    AssistantLock,
    // "Einstellung": the catalogues of "Datenbank" and the master database's backup.
    Materials,
    Constructions,
    EnergySources,
    Windows,
    SunProtections,
    Renewals,
    Contacts,
    DatabaseBackup,
    DatabaseRestore,
    DatabaseEnergySources, // "Datenbank" > "Energieträger" of the consumption edition
};

// When the window enables the command's item.
enum class CommandEnabled
{
    WithItsMenu,    // with the menu or bar that holds it
    OpenProject,    // only while a project is open
    NoProject,      // only while no project is open
};

struct CommandKind
{
    CommandId id;
    QString caption{};
    QString itemName{};          // the item's object name, by which captions, info texts and tests find it
    int icon = -1;               // a QStyle standard pixmap, or -1 for none
    CommandEnabled enabled = CommandEnabled::WithItsMenu;
    bool checkable = false;      // the item shows a check mark
    // The key that triggers the command: a fixed one, or the desktop's standard key of that name (read
    // when the item is made, once the desktop's theme is there). None by default.
    QKeySequence key{};
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
    // The item's tool tip (empty: the caption, as every item has it); "%1" in it stands for the desktop's
    // text of the standard key tipKey.
    QString tip{};
    QKeySequence::StandardKey tipKey = QKeySequence::UnknownKey;
};

namespace CommandKinds {

// Every command; the ribbon places the items itself.
const QList<CommandKind> &all();
// The command of that id.
const CommandKind &of(CommandId id);
// The command of that id; nil for an id the table has no row of.
const CommandKind *find(CommandId id);
// The key that triggers the command (empty: none).
QKeySequence shortcutOf(const CommandKind &kind);
// The command's own tool tip, its key's text filled in (empty: none of its own).
QString tipOf(const CommandKind &kind);

} // namespace CommandKinds
