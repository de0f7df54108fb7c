#include "ShowMessage.h"

#include "MessageDialogs.h"
#include "ProgramFolders.h"

void pShowMessage(const QString &text)
{
    DialogService::current().show({DialogKind::Information, QString::fromLatin1(KXFileNames::ApplicationName), text,
                                   QString(), QString(), KXButtons::Ok});
}
