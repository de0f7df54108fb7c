#include "TUTHXMLInterface.h"

#include "NameValueList.h"
#include "ProjectContext.h"
#include "TKXXMLDataBase.h"
#include "TQDBuilding.h"
#include "TQDContact.h"
#include "TQDProjectData.h"
#include "TQDTechnicHelper.h"
#include "ClassIdentity.h"

#include <QMetaMethod>

const char *const TUTHXMLInterface::kImportSignature = "pImportGenerationUnits(QList<NameValueList>)";

namespace {

using ProjectDataSetter = void (TQDProjectData::*)(const QString &);
using ContactSetter = void (TQDContact::*)(const QString &);

struct Field
{
    const char *path;
    ProjectDataSetter data = nullptr;
    ContactSetter owner = nullptr;
};

// In the order the values are written: the project name, the owner, the object's address.
const Field kFields[] = {
    {"ProjectName", &TQDProjectData::SetaProjectName},
    {"Owner,Name1", nullptr, &TQDContact::SetaName1},
    {"Owner,Name2", nullptr, &TQDContact::SetaName2},
    {"Owner,Name3", nullptr, &TQDContact::SetaName3},
    {"Owner,Street", nullptr, &TQDContact::SetaStreet},
    {"Owner,City", nullptr, &TQDContact::SetaCity},
    {"Owner,ZIP", nullptr, &TQDContact::SetaPostCode},
    {"Owner,TelOffice", nullptr, &TQDContact::SetaTelOffice},
    {"Owner,TelPrivate", nullptr, &TQDContact::SetaTelPrivate},
    {"Owner,FaxOffice", nullptr, &TQDContact::SetaFaxOffice},
    {"Owner,FaxPrivate", nullptr, &TQDContact::SetaFaxPrivate},
    {"Owner,EMail", nullptr, &TQDContact::SetaEmail},
    {"ObjectData,Name1", &TQDProjectData::SetaObjectName1},
    {"ObjectData,Name2", &TQDProjectData::SetaObjectName2},
    {"ObjectData,Name3", &TQDProjectData::SetaObjectName3},
    {"ObjectData,Street", &TQDProjectData::SetaObjectStreet},
    {"ObjectData,City", &TQDProjectData::SetaObjectCity},
    {"ObjectData,ZIP", &TQDProjectData::SetaObjectPostCode},
};

} // namespace

TUTHXMLInterface::TUTHXMLInterface(TKXXMLDataBase *database) : m_database(database)
{
}

void TUTHXMLInterface::TransferProjectData(ProjectContext *context)
{
    if (!context || !m_database)
        return;
    auto *data = qobject_cast<TQDProjectData *>(context->oGetProjectData());
    if (data) {
        TQDOwner *owner = data->oGetOwner();
        for (const Field &field : kFields) {
            const QString value = m_database->strReadValue(QString::fromLatin1(field.path));
            if (field.data)
                (data->*field.data)(value);
            else if (owner)
                (owner->*field.owner)(value);
        }
    }
    pTransferGenerators(context);
}

void TUTHXMLInterface::pTransferGenerators(ProjectContext *context)
{
    TQDBuilding *building = context->oGetCurrentBuilding();
    if (!building)
        return;
    QObject *helper = nullptr;
    for (TKXDBObject *child : building->children())
        if (bIsExactlyA<TQDTechnicHelper>(child)) {
            helper = child;
            break;
        }
    // A building without a technic helper, or one that cannot import units, takes none: the file's
    // generator records are then not even read.
    if (!helper)
        return;
    const int method = helper->metaObject()->indexOfMethod(kImportSignature);
    if (method < 0)
        return;
    QList<NameValueList> records;
    m_database->pReadRecordList(QStringLiteral("Generators"), records);
    helper->metaObject()->method(method).invoke(helper, Qt::DirectConnection, Q_ARG(QList<NameValueList>, records));
}
