// The main window's certificate commands wired to their items: the certificate data ("EnEV") and the data
// files of the dena certificate print program.
#include "TFormmZuzAre.h"

#include "CommandKinds.h"
#include "EnergyCertificateCommands.h"

#include <QAction>

void TFormmZuzAre::pConnectCertificateCommands()
{
    pOnCommand(CommandId::CertificateData, [this] { m_certificateCommands->pShowCertificateData(); });
    pOnCommand(CommandId::DenaDemand, [this] { m_certificateCommands->pExportDenaDemand(); });
    // The consumption certificate's data file, from the report menu and from the consumption edition's own
    // report button.
    for (CommandId id : {CommandId::DenaConsumption, CommandId::DenaConsumptionPrint})
        pOnCommand(id, [this] { m_certificateCommands->pExportDenaConsumption(); });
}
