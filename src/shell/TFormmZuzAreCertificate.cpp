// The main window's certificate commands wired to their items: the certificate data ("EnEV") and the data
// files of the dena certificate print program.
#include "TFormmZuzAre.h"

#include "EnergyCertificateCommands.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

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
        connect(item, &QAction::triggered, m_certificateCommands, &EnergyCertificateCommands::pShowCertificateData);
    if (QAction *demand = command(QStringLiteral("acPassDena")))
        connect(demand, &QAction::triggered, m_certificateCommands, &EnergyCertificateCommands::pExportDenaDemand);
    QList<QAction *> consumption =
        itemsCaptioned(reports, QStringLiteral("Verbrauchsausweis (dena)"), QStringLiteral("mnItemDenaConsumption"));
    // The consumption edition's own report button.
    if (auto *bar = findChild<QToolBar *>(QStringLiteral("AdvToolBar_ConsumptionPrint")))
        for (auto *button : bar->findChildren<QToolButton *>())
            consumption += itemsCaptioned(button->menu(), QStringLiteral("EnEV-Verbrauchsausweis "),
                                          QStringLiteral("mnItemDenaConsumptionCertificate"));
    for (QAction *item : consumption)
        connect(item, &QAction::triggered, m_certificateCommands, &EnergyCertificateCommands::pExportDenaConsumption);
}
