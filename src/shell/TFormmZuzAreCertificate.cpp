// The main window's certificate commands: the certificate data ("EnEV") and the data files of the dena
// certificate print program, which the report factory writes once the calculation and the print module
// are in order.
#include "TFormmZuzAre.h"

#include "IniFile.h"
#include "MessageDialogs.h"
#include "ProgramSettings.h"
#include "ProjectReportCommands.h"
#include "TQDObjectFactory.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString kTitle = QStringLiteral("Kaltrex18599");
const QString kDemandCertificateCommand = QStringLiteral("Bedarfsausweis (dena)");

// Every item of the menu with that caption, named from the base name when it has no name yet ("base",
// "base2", ...): two items of the report menu share their caption.
QList<QAction *> itemsCaptioned(QMenu *menu, const QString &caption, const QString &baseName)
{
    QList<QAction *> found;
    if (!menu)
        return found;
    for (QAction *item : menu->actions())
        if (item->text() == caption && !item->menu()) {
            found.append(item);
            if (item->objectName().isEmpty())
                item->setObjectName(found.size() == 1 ? baseName : baseName + QString::number(found.size()));
        }
    return found;
}

QMenu *dropDownMenu(QWidget *window, const QString &buttonName)
{
    auto *button = window->findChild<QToolButton *>(buttonName);
    return button ? button->menu() : nullptr;
}

} // namespace

void TFormmZuzAre::pConnectCertificateCommands()
{
    QMenu *reports = dropDownMenu(this, QStringLiteral("AdvToolBarButton_Reports"));
    for (QAction *item : itemsCaptioned(reports, QStringLiteral("EnEV"), QStringLiteral("mnItemEnEV")))
        connect(item, &QAction::triggered, this, [this] {
            if (m_factory)
                m_factory->pShowEnEVDialog();
        });
    if (QAction *demand = command(QStringLiteral("acPassDena")))
        connect(demand, &QAction::triggered, this, &TFormmZuzAre::pExportDenaDemand);
    QList<QAction *> consumption =
        itemsCaptioned(reports, QStringLiteral("Verbrauchsausweis (dena)"), QStringLiteral("mnItemDenaConsumption"));
    // The consumption edition's own report button.
    if (auto *bar = findChild<QToolBar *>(QStringLiteral("AdvToolBar_ConsumptionPrint")))
        for (auto *button : bar->findChildren<QToolButton *>())
            consumption += itemsCaptioned(button->menu(), QStringLiteral("EnEV-Verbrauchsausweis "),
                                          QStringLiteral("mnItemDenaConsumptionCertificate"));
    for (QAction *item : consumption)
        connect(item, &QAction::triggered, this, &TFormmZuzAre::pExportDenaConsumption);
}

// Instead of the print program's registration (there is none on this desktop) the settings file names the
// module; a named file that no longer exists still counts, as the registration did.
bool TFormmZuzAre::bDenaModulePresent() const
{
    const IniFile ini(folders().mainSettingsFile());
    return !ini.strReadString(QLatin1String(KXSettings::Dena), QLatin1String(KXSettings::DenaModule)).trimmed().isEmpty();
}

// The file is written into the "DENA" folder in any case: a desktop without the print module still gets it,
// with its full path, to pass on or open elsewhere.
void TFormmZuzAre::pRunDenaExport(DenaExport kind, bool residential)
{
    if (!m_hooks.denaExport)
        return;
    const bool module = bDenaModulePresent();
    const DenaExportResult result = m_hooks.denaExport(m_factory, kind, residential);
    if (result.path.isEmpty()) {
        pShowInfoDialog(kTitle, QStringLiteral("Die Datei für das Druckprogramm der dena konnte nicht geschrieben werden."),
                        QStringLiteral("Ordner: ") + QDir::toNativeSeparators(folders().dena));
        return;
    }
    if (module && result.opened)
        return;
    QString content = QDir::toNativeSeparators(result.path);
    if (!result.opened)
        content += QStringLiteral("\n\nAuf diesem Rechner öffnet kein Programm diese Datei; sie kann mit dem "
                                  "Druckprogramm der dena auf einem anderen Rechner geöffnet werden.");
    pShowInfoDialog(kTitle, QStringLiteral("Die Datei für das Druckprogramm der dena wurde gespeichert."), content);
}

void TFormmZuzAre::pExportDenaDemand()
{
    if (!m_factory)
        return;
    if (!m_factory->bCalculateCurrentResults()) {
        pShowInfoDialog(kTitle, TQDObjectFactory::kResultsInvalidInstruction, TQDObjectFactory::kResultsInvalidContent);
        return;
    }
    // A dwelling's demand certificate has no print of the program's own elsewhere: it is printed here, and
    // the data file follows as for every project.
    if (m_factory->bIsResidentalProject())
        m_reportCommands->pRunReportCommand(kDemandCertificateCommand);
    pRunDenaExport(DenaExport::DemandCertificate, m_factory->bIsResidentalProject());
}

void TFormmZuzAre::pExportDenaConsumption()
{
    if (!m_factory)
        return;
    const int kind = m_factory->GeteProjectType(0);
    if (kind == 1 || kind == 2)
        pRunDenaExport(DenaExport::ConsumptionWG, true);
    else if (kind == 4 || kind == 5)
        pRunDenaExport(DenaExport::ConsumptionNWG, false);
    // A mixed project (kind 3) has no consumption certificate of its own.
}
