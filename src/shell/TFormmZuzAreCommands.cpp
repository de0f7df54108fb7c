// The main window's commands that hand their work to others: the project's file, variant and calculation
// commands, the help documents, the catalogue windows, the support and editor items of "Allgemein", the
// geometry-assistant bar and the zone table (Ctrl+M). Each handler is registered for its command's id
// (pOnCommand), the one way an item of the command table gets what it does.
#include "TFormmZuzAre.h"
#include "SystemErrorText.h"
#include "ShellHelpers.h"

#include "AssistantProject.h"
#include "CatalogueFactory.h"
#include "ClassIdentity.h"
#include "CommandKinds.h"
#include "DesktopServices.h"
#include "EKXException.h"
#include "MessageDialogs.h"
#include "NameValueCodec.h"
#include "OnlineImportCommands.h"
#include "PageView.h"
#include "MasterDatabaseCommands.h"
#include "ProjectAnalysisCommands.h"
#include "ProjectFileCommands.h"
#include "ProjectReportCommands.h"
#include "ScreenPlacement.h"
#include "TFrameQDInfobox.h"
#include "TKXBusinessObject.h"
#include "TQDBuilding.h"
#include "TQDObjectFactory.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TKXEnergySources.h"
#include "VariantCommands.h"

#include <QAction>
#include <QDir>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QSaveFile>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <optional>
#include <utility>

namespace {

const QString kTitle = QStringLiteral("Kaltrex18599");
// What the desktop answered for a document, in the numbers the program has always reported: above 32 the
// document was opened; 2 the file is missing; 31 no program opened it.
constexpr int kOpened = 42;
constexpr int kFileNotFound = 2;
constexpr int kNoAssociation = 31;

int iOpenThroughDesktop(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return kFileNotFound;
    return DesktopServices::bOpenDocument(path) ? kOpened : kNoAssociation;
}

enum Catalogue { Materials, Constructions, Windows, SunProtections, Renewals, Contacts };

TFormmZuzAre::AssistantPageMaker &assistantPageMaker()
{
    static TFormmZuzAre::AssistantPageMaker maker;
    return maker;
}

// The assistant's window: its page takes what its fields hold as it closes, by the title bar's button as by
// Escape (both end in done()), while the fields are still on show; a value typed and not confirmed was
// dropped with the window.
class AssistantWindow : public QDialog
{
public:
    using QDialog::QDialog;
    void setPage(PageView *page)
    {
        m_page = page;
        m_pageObject = page ? page->pageObject() : nullptr;
    }
    void done(int result) override
    {
        // Once: the page is left, and a page the window no longer holds is not.
        if (PageView *page = std::exchange(m_page, nullptr); page && m_pageObject)
            page->pLeave();
        QDialog::done(result);
    }

private:
    PageView *m_page = nullptr;
    QPointer<QObject> m_pageObject;
};

AssistantProject *oAssistantProjectOf(TQDVariant *variant)
{
    if (!variant)
        return nullptr;
    for (TKXDBObject *child : variant->children())
        if (auto *project = dynamic_cast<AssistantProject *>(child))
            return project;
    return nullptr;
}

// Numbers as the table has always written them: up to 15 significant digits, decimal comma.
QString strNumber(std::optional<double> value)
{
    if (!value)
        return QString();
    return NameValueCodec::strFormatNotation(*value, NameValueCodec::Notation::General);
}

std::optional<double> quotient(std::optional<double> dividend, std::optional<double> divisor)
{
    // A divisor of 0 (an unheated zone, a zone without area) leaves the field empty rather than writing an
    // infinite or undefined number into the table.
    if (!dividend || !divisor || *divisor == 0.0)
        return std::nullopt;
    return *dividend / *divisor;
}

QString strZoneLine(const QString &name, std::optional<double> a, std::optional<double> b, std::optional<double> c)
{
    const auto percent = [](std::optional<double> base, std::optional<double> part) {
        const std::optional<double> share = quotient(100.0, base);
        return share && part ? std::optional<double>(*share * *part) : std::nullopt;
    };
    return QStringList{name, strNumber(a), strNumber(b), strNumber(c), strNumber(percent(a, b)),
                       strNumber(percent(b, c))}
        .join(QLatin1Char(';'));
}

} // namespace

void TFormmZuzAre::pRegisterAssistantPage(AssistantPageMaker maker)
{
    assistantPageMaker() = std::move(maker);
}

void TFormmZuzAre::SetKeyboardState(std::function<Qt::KeyboardModifiers()> state)
{
    m_keyboardState = std::move(state);
}

void TFormmZuzAre::pConnectProjectCommands()
{
    pOnCommand(CommandId::NewProject, [this] { pCloseProject(); });
    pOnCommand(CommandId::NewItem, [this] { pCloseProject(); });
    pOnCommand(CommandId::CloseProject, [this] { pCloseProject(); });
    pOnCommand(CommandId::NewProjectByKey, [this] { pNewProjectByKey(); });
    pOnCommand(CommandId::OpenProject, [this] { pOpenProjectFromDialog(); });
    pOnCommand(CommandId::SaveProject, [this] { m_fileCommands->bSave(); });
    pOnCommand(CommandId::SaveProjectAs, [this] { m_fileCommands->bSaveAs(); });
    pOnCommand(CommandId::SaveProjectToDatabase, [this] { m_fileCommands->pSaveToDBCommand(); });
    pOnCommand(CommandId::SaveAsXml, [this] { m_fileCommands->pSaveAsXml(); });
    pOnCommand(CommandId::SaveWithoutCipher, [this] { m_fileCommands->bSaveWithoutCrypt(); });
    pOnCommand(CommandId::ProjectTypeToMultiZone, [this] { m_analyses->pChangeProjectTypeToMultiZone(); });
    pOnCommand(CommandId::Exit, [this] { close(); });
    pOnCommand(CommandId::About, [this] { pShowAbout(); });
    // The check mark has changed when the item is triggered: the area follows it.
    pOnCommand(CommandId::BottomAreaVisible, [this] { pSetBottomVisible(m_bottomVisible->isChecked()); });
    pOnCommand(CommandId::RightAreaVisible, [this] { pSetRightVisible(m_rightVisible->isChecked()); });
    pOnCommand(CommandId::VariantNew, [this] { m_variantCommands->pNew(); });
    pOnCommand(CommandId::VariantRename, [this] { m_variantCommands->pRename(); });
    pOnCommand(CommandId::VariantDelete, [this] { m_variantCommands->pDelete(); });
    pOnCommand(CommandId::MainVariant, [this] { m_variantCommands->pSetMain(); });
    pOnCommand(CommandId::Mode, [this] { pToggleMode(); });
    pOnCommand(CommandId::Calculate, [this] { m_reportCommands->pCalculateCurrentVariant(); });
    pOnCommand(CommandId::DatabaseBackup, [this] { m_databaseCommands->bBackup(); });
    pOnCommand(CommandId::DatabaseRestore, [this] { m_databaseCommands->bRestore(); });
    pOnCommand(CommandId::ZoneTable, [this] { pWriteZoneTable(); });
}

void TFormmZuzAre::pConnectCommands()
{
    pConnectProjectCommands();
    pOnCommand(CommandId::OnlineConsumption, [this] { m_onlineImport->pImport(false); });
    pOnCommand(CommandId::OnlineDemand, [this] { m_onlineImport->pImport(true); });
    m_keyboardState = [] { return QGuiApplication::queryKeyboardModifiers(); };

    // Help documents, below the program folder.
    struct Document
    {
        CommandId command;
        const char *path;
    };
    static constexpr Document documents[] = {
        {CommandId::HelpNonResidential, "../Tutorial/Tutorial.pdf"},
        {CommandId::ConsumptionGuide, "../Tutorial/Tutorial.pdf"},
        {CommandId::HelpResidential, "../Tutorial/TutorialQueltoSolvanaProfessional.pdf"},
        {CommandId::SurveyConsumption, "../Dokumente/ErfassungsbogenVerbrauch.pdf"},
        {CommandId::SurveyDemand, "../Dokumente/ErfassungsbogenBedarf.pdf"},
        {CommandId::ConsumptionRules, "../Anleitung/Verbrauch.pdf"},
        {CommandId::Validation, "../Validierung/Dokumentation Validierung.pdf"}};
    for (const Document &document : documents)
        pOnCommand(document.command, [this, document] { pOpenDocument(QLatin1String(document.path)); });
    // The "Hilfe" button itself opens the tutorial; its arrow drops the menu down.
    if (auto *helpButton = findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Help"))) {
        helpButton->setPopupMode(QToolButton::MenuButtonPopup);
        connect(helpButton, &QToolButton::clicked, this,
                [this] { pOpenDocument(QStringLiteral("../Tutorial/Tutorial.pdf")); });
    }

    pOnCommand(CommandId::Materials, [this] { pShowCatalogue(Materials); });
    pOnCommand(CommandId::Constructions, [this] { pShowCatalogue(Constructions); });
    pOnCommand(CommandId::Windows, [this] { pShowCatalogue(Windows); });
    pOnCommand(CommandId::SunProtections, [this] { pShowCatalogue(SunProtections); });
    pOnCommand(CommandId::Renewals, [this] { pShowCatalogue(Renewals); });
    pOnCommand(CommandId::Contacts, [this] { pShowCatalogue(Contacts); });
    pOnCommand(CommandId::EnergySources, [this] { pShowEnergySources(); });
    pOnCommand(CommandId::DatabaseEnergySources, [this] { pShowEnergySources(); });

    if (auto *general = findChild<QMenu *>(QStringLiteral("mnGeneral")))
        connect(general, &QMenu::aboutToShow, this, &TFormmZuzAre::pUpdateSupportMenus);
    pOnCommand(CommandId::ProjectVersion, [this] { m_analyses->pShowProjectVersion(); });
    pOnCommand(CommandId::InfoboxEditable, [this] { pSetInfoBoxEditable(); });
    pOnCommand(CommandId::Assistant, [this] { pShowAssistant(); });
    if (QAction *assistant = command(CommandId::Assistant))
        assistant->setEnabled(bool(assistantPageMaker()));

    pOnCommand(CommandId::AssistantTransfer, [this] { pTransferAssistant(); });
    pOnCommand(CommandId::AssistantLock, [this] { pToggleAssistantLock(); });

    pConnectSupportCommands();
    pConnectCertificateCommands();
    pCheckCommands();
}

void TFormmZuzAre::pUpdateSupportMenus()
{
    // The state of the keyboard at this moment: key flags collected from key events would stay set when
    // a key is let go while another window has the focus.
    const Qt::KeyboardModifiers held = m_keyboardState ? m_keyboardState() : Qt::KeyboardModifiers();
    const bool visible = held.testFlag(Qt::ShiftModifier) && held.testFlag(Qt::ControlModifier);
    for (const char *name : {"mnSupport", "mnEditors"})
        if (auto *menu = findChild<QMenu *>(QLatin1String(name)))
            menu->menuAction()->setVisible(visible);
    if (QAction *assistant = command(CommandId::Assistant))
        assistant->setEnabled(bool(assistantPageMaker()));
}

void TFormmZuzAre::pOpenDocument(const QString &relativePath)
{
    const QString path = QDir::cleanPath(folders().program + relativePath);
    // A missing file is not a missing reader: the user is told which file the installation lacks.
    if (!QFileInfo(path).isFile()) {
        pShowInfoDialog(QStringLiteral("Fehler beim Aufrufen eines Dokumentes"),
                        QStringLiteral("Das Dokument wurde nicht gefunden."), QDir::toNativeSeparators(path));
        return;
    }
    if (iOpenThroughDesktop(path) > 32)
        return;
    // Every document, also those once left without a word: a click that opens nothing must say why. The
    // desktop's own number means nothing to the user; the document's name and place let them open it
    // with a program of their own.
    pShowInfoDialog(QStringLiteral("Fehler beim Aufrufen eines Dokumentes"),
                    QStringLiteral("Das Dokument \"%1\" konnte nicht geöffnet werden.").arg(QFileInfo(path).fileName()),
                    QStringLiteral("Auf diesem Rechner ist kein Programm eingerichtet, das PDF-Dateien öffnet. Bitte "
                                   "installieren Sie einen PDF-Betrachter. Das Dokument liegt unter:\n%1")
                        .arg(QDir::toNativeSeparators(path)));
}

void TFormmZuzAre::pShowCatalogue(int catalogue)
{
    if (!m_factory || !m_factory->options().makeCatalogueFactory)
        return;
    try {
        // A factory for this one window, freed when it closes, also when the window raises.
        const std::unique_ptr<CatalogueFactory> factory = m_factory->options().makeCatalogueFactory(m_factory);
        if (!factory)
            return;
        factory->pSetStyle(m_style);
        switch (catalogue) {
        case Materials:
            factory->pShowMaterials();
            break;
        case Constructions:
            factory->pShowConstructions(m_factory->oGetCurrentBuilding());
            break;
        case Windows:
            factory->pShowWindows();
            break;
        case SunProtections:
            factory->pShowSunProtections();
            break;
        case Renewals:
            factory->oSelectRenewal();
            break;
        case Contacts:
            factory->pShowContacts();
            break;
        }
    } catch (const std::exception &error) {
        pShowErrorDialog(kTitle, QStringLiteral("Der Katalog konnte nicht angezeigt werden"), strMessageOf(error));
    }
}

void TFormmZuzAre::pShowEnergySources()
{
    TQDBuilding *building = m_factory ? m_factory->oGetCurrentBuilding() : nullptr;
    if (!building)
        return;
    for (TKXDBObject *child : building->children())
        if (bIsExactlyA<TKXEnergySources>(child)) {
            if (auto *list = qobject_cast<TKXBusinessObject *>(child))
                list->pShow();
            return;
        }
}

void TFormmZuzAre::pSetInfoBoxEditable()
{
    if (!m_factory)
        return;
    if (auto *box = qobject_cast<TBAFrameInfobox *>(m_factory->oGetAdapter(&TBAFrameInfobox::staticMetaObject)))
        box->pSetEditable(true);
}

void TFormmZuzAre::pShowAssistant()
{
    const AssistantPageMaker &maker = assistantPageMaker();
    if (!m_factory || !maker)
        return;
    AssistantWindow window(this);
    window.setObjectName(QStringLiteral("FormLumoraAssistent"));
    window.setWindowTitle(QStringLiteral("LumoraAssistent"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    try {
        // The page lives in the window and goes with it.
        PageView *page = maker(&window, m_factory);
        if (!page)
            return;
        if (auto *widget = qobject_cast<QWidget *>(page->pageObject()))
            layout->addWidget(widget);
        page->pPrepare();
        page->pSetVisible(true);
        window.setPage(page);
        // As large as the user left it in this session; the first time nearly as large as the main window
        // (at its own size of 504 x 336 px its values were out of view), always inside the screen. Its width
        // holds the tabs at the width they ask for with their whole tab bar and beside them the view with the
        // whole building: on a screen 1 280 px wide that takes all but a frame's room of the window's width.
        window.resize(m_assistantSize.isValid()
                          ? m_assistantSize
                          : window.sizeHint().expandedTo(QSize(width() - 16, height() * 9 / 10)));
        placeOverOwner(&window);
        window.exec();
        m_assistantSize = window.size();
    } catch (const std::exception &error) {
        pShowErrorDialog(kTitle, QStringLiteral("Der Assistent konnte nicht angezeigt werden"), strMessageOf(error));
    }
}

void TFormmZuzAre::pUpdateGeoAssistantButtons()
{
    if (m_geoBar->parentWidget()->isHidden())
        return;
    AssistantProject *project = oAssistantProjectOf(oCurrentVariant());
    if (!project)
        return;
    if (QAction *lock = command(CommandId::AssistantLock))
        lock->setChecked(project->bIsLocked());
    if (QAction *transfer = command(CommandId::AssistantTransfer))
        transfer->setEnabled(project->bIsModified() && !project->bIsLocked());
}

void TFormmZuzAre::pSetBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFormmZuzAre::pTransferAssistant()
{
    AssistantProject *project = oAssistantProjectOf(oCurrentVariant());
    if (!project)
        return;
    try {
        project->pTransferToModel();
    } catch (const std::exception &error) {
        pShowErrorDialog(kTitle, QStringLiteral("Das Gebäude des Assistenten konnte nicht übernommen werden"),
                         strMessageOf(error));
    }
    pUpdateGeoAssistantButtons();
}

void TFormmZuzAre::pToggleAssistantLock()
{
    TQDVariant *variant = oCurrentVariant();
    AssistantProject *project = oAssistantProjectOf(variant);
    if (!project) {
        // The button is a toggle; without a project there is nothing it could show as locked.
        if (QAction *lock = command(CommandId::AssistantLock))
            lock->setChecked(false);
        return;
    }
    project->SetbLocked(!project->bIsLocked());
    OnVariantChanged(variant);
}

void TFormmZuzAre::pWriteZoneTable()
{
    TQDBuilding *building = m_factory ? m_factory->oGetCurrentBuilding() : nullptr;
    TQDZones *zones = building ? building->oGetZones() : nullptr;
    if (!zones)
        return;
    QList<TQDZone *> list;
    for (TKXDBObject *child : zones->children())
        if (auto *zone = qobject_cast<TQDZone *>(child))
            list.append(zone);

    QStringList lines;
    const auto values = [](const TQDZone *zone, std::optional<double> divisor) {
        return std::array<std::optional<double>, 3>{quotient(zone->nGetKernelValue1().toDouble(), divisor),
                                                    quotient(zone->nGetKernelValue2().toDouble(), divisor),
                                                    quotient(zone->nGetKernelValue3().toDouble(), divisor)};
    };
    for (const TQDZone *zone : std::as_const(list)) {
        const auto [a, b, c] = values(zone, 1.0);
        lines.append(strZoneLine(zone->GetaName(), a, b, c));
    }
    lines.append(QString());
    for (const TQDZone *zone : std::as_const(list)) {
        const auto [a, b, c] = values(zone, zone->GetnA_NGF().toDouble());
        lines.append(strZoneLine(zone->GetaName(), a, b, c));
    }

    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.filter = QStringLiteral("Textdatei|*.txt");
    request.defaultSuffix = QStringLiteral(".txt");
    request.initialFolder = m_dialogFolder;
    const QString file = strShowFileDialog(request);
    if (file.isEmpty())
        return;
    QSaveFile out(file);
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Text);
    if (written) {
        for (const QString &line : std::as_const(lines))
            out.write(line.toUtf8() + '\n');
        written = out.commit();
    }
    if (!written)
        pShowErrorDialog(kTitle, QStringLiteral("Die Zonentabelle konnte nicht geschrieben werden"), strFileErrorText(out));
}
