#include "TQDDBInterfaceStammdaten.h"

#include "CatalogueRows.h"
#include "ClassIdentity.h"
#include "ClassRegistry.h"
#include "MasterDataKeys.h"
#include "TKXConsistences.h"
#include "TKXDBConnectionObject.h"

// Radiation rows come ordered by orientation and inclination: the climate dialog groups consecutive
// orientations, and a table keeps no order of its own.
const QString TQDDBInterfaceStammdaten::kClimaticZones = QStringLiteral("Select aZone_ID, aName from TQDClimaticZones");
const QString TQDDBInterfaceStammdaten::kSolarRadiation =
    QStringLiteral("Select * from TQDKernelSolarRadiation where aQDClimaticZones_ID=? order by eOrientation, EINCLINES, iID");
const QString TQDDBInterfaceStammdaten::kMaxSolarRadiation =
    QStringLiteral("Select * from TQDKernelMaxSolarRadiation where aQDClimaticZones_ID=? order by iID");
const QString TQDDBInterfaceStammdaten::kClimaticZone = QStringLiteral("Select * from TQDClimaticZones where aZone_ID=?");
const QString TQDDBInterfaceStammdaten::kProfile = QStringLiteral("Select * from TQDProfiles where strObjectID=?");
const QString TQDDBInterfaceStammdaten::kProfileList = QStringLiteral("Select * from TQDProfiles where bCertificate=?");
const QString TQDDBInterfaceStammdaten::kConsistencyRules = QStringLiteral("SELECT * FROM TKXBPConsistencyCheck");
const QString TQDDBInterfaceStammdaten::kComparativeValues = QStringLiteral("Select * from vCOMPARATIveVALUE ORDER BY IID");
const QString TQDDBInterfaceStammdaten::kUpgradingAdvices = QStringLiteral("Select * from QDConsumptionUpgradingadvice");
// In the order of their numbers, so the list of carriers reads the same at every start.
const QString TQDDBInterfaceStammdaten::kEnergySources =
    QStringLiteral("SELECT * FROM TKXEnergySource WHERE bDeleted='false' ORDER BY iID");
// Post codes are compared as texts: ranges and entered codes must have the same number of digits.
const QString TQDDBInterfaceStammdaten::kWeatherStation =
    QStringLiteral("SELECT * FROM VWEATHERSTATION WHERE (VWEATHERSTATION.APLZFROM<=?) AND (VWEATHERSTATION.APLZTO>=?)");
const QString TQDDBInterfaceStammdaten::kDeleteProfile = QStringLiteral("Delete from TQDProfiles where  aGUID=?");
const QString TQDDBInterfaceStammdaten::kDeleteEnergySource = QStringLiteral("EXECUTE PROCEDURE sp_delEnergySource (?)");

const QString TQDDBInterfaceStammdaten::kSolarRadiationList = QStringLiteral("QDKernelSolarRadiation");
const QString TQDDBInterfaceStammdaten::kMaxSolarRadiationList = QStringLiteral("QDKernelMaxSolarRadiation");
const QString TQDDBInterfaceStammdaten::kClimaticZonesList = QStringLiteral("QDClimaticZones");

namespace {

bool isExactly(const QObject *object, const char *className)
{
    return ClassRegistry::bIsExactly(object, className);
}

QString textProperty(const QObject *object, const char *name)
{
    return object->property(name).toString();
}

}

TQDDBInterfaceStammdaten::TQDDBInterfaceStammdaten(QObject *owner) : TKXDBInterface(nullptr, owner) {}

TQDDBInterfaceStammdaten::TQDDBInterfaceStammdaten(TKXDatabase *database, QObject *owner)
    : TKXDBInterface(database, owner)
{
}

void TQDDBInterfaceStammdaten::pAssignDBPath(TKXDBConnectionObject *object)
{
    if (object)
        object->pSetDBPath(QStringLiteral("."));
}

QList<NameValueList> TQDDBInterfaceStammdaten::rows(const QString &sql, const QVariantList &parameters) const
{
    QList<NameValueList> records;
    if (TKXDatabase *database = oDatabase())
        database->pReadRecordList(sql, records, parameters);
    return records;
}

void TQDDBInterfaceStammdaten::pReadAsChildren(TKXDBConnectionObject *object, const QString &sql,
                                               const QVariantList &parameters)
{
    for (const NameValueList &row : rows(sql, parameters))
        object->pAddChildFromList(row);
}

void TQDDBInterfaceStammdaten::pDoReadObject(TKXDBConnectionObject *object)
{
    if (!object || !oDatabase())
        return;
    if (isExactly(object, "TQDKernelClimaticZones")) {
        object->pLoadChildren(rows(kClimaticZones));
    } else if (isExactly(object, "TQDKernelClimaticZone")) {
        pReadClimaticZone(object);
    } else if (isExactly(object, "TQDKernelProfile")) {
        const QList<NameValueList> found = rows(kProfile, {textProperty(object, "strObjectID")});
        object->pLoadFromStrings(found.isEmpty() ? NameValueList() : found.first());
    } else if (isExactly(object, "TQDProfileListCertificate")) {
        pReadAsChildren(object, kProfileList, {QStringLiteral("true")});
    } else if (isExactly(object, "TQDProfileListConsulting")) {
        pReadAsChildren(object, kProfileList, {QStringLiteral("false")});
    } else if (bIsExactlyA<TKXConsistences>(object)) {
        object->pLoadChildren(rows(kConsistencyRules));
    } else if (isExactly(object, "TQDBuldingTypeBWZKs")) {
        pReadAsChildren(object, kComparativeValues);
    } else if (isExactly(object, "TQDConsumptionUpgradingAdvices")) {
        pReadAsChildren(object, kUpgradingAdvices);
    } else if (isExactly(object, "TKXEnergySources")) {
        NameValueList entries;
        for (const NameValueList &row : rows(kEnergySources))
            entries.appendList(QString(), row);
        object->pLoadFromStrings(entries);
    } else if (isExactly(object, "TKXWeatherstation")) {
        // The post code exactly as the station holds it, neither trimmed nor filled.
        const QString postCode = textProperty(object, "aPLZ");
        pReadAsChildren(object, kWeatherStation, {postCode, postCode});
    }
}

void TQDDBInterfaceStammdaten::pReadClimaticZone(TKXDBConnectionObject *zone)
{
    const auto *keyed = dynamic_cast<const ClimaticZoneKey *>(zone);
    const QString key = keyed ? keyed->strZoneKey() : QString();
    if (key.isEmpty())
        return;
    NameValueList named;
    const std::pair<const QString &, const QString &> queries[] = {
        {kSolarRadiationList, kSolarRadiation},
        {kMaxSolarRadiationList, kMaxSolarRadiation},
        {kClimaticZonesList, kClimaticZone},
    };
    for (const auto &[name, sql] : queries) {
        NameValueList list;
        for (const NameValueList &row : rows(sql, {key}))
            list.appendList(QString(), row);
        named.appendList(name, list);
    }
    zone->pLoadFromStrings(named);
}

void TQDDBInterfaceStammdaten::pDoWriteObject(TKXDBConnectionObject *object)
{
    if (!object || !oDatabase())
        return;
    if (isExactly(object, "TQDKernelProfile"))
        pWriteThroughProcedure(object, QStringLiteral("SetProfile"));
    else if (isExactly(object, "TKXEnergySource"))
        pWriteThroughProcedure(object, QStringLiteral("SP_SetEnergySource"));
}

void TQDDBInterfaceStammdaten::pWriteThroughProcedure(TKXDBConnectionObject *object, const QString &procedure)
{
    // A refused write keeps the object's values and is reported to it; see CatalogueRows.
    CatalogueRows::bWriteThroughProcedure(oDatabase(), object, procedure);
}

void TQDDBInterfaceStammdaten::pDoDeleteObject(TKXDBConnectionObject *object)
{
    TKXDatabase *database = oDatabase();
    if (!object || !database)
        return;
    if (isExactly(object, "TQDKernelProfile"))
        database->pDelete(kDeleteProfile, {object->GetaGUID()});
    else if (isExactly(object, "TKXEnergySource"))
        database->pDelete(kDeleteEnergySource, {object->GetiID()});
}

void TQDDBInterfaceStammdaten::pDoReadByGUID(TKXDBConnectionObject *, const QString &) {}

#include "moc_TQDDBInterfaceStammdaten.cpp"
