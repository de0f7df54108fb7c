#include "FirebirdTestSupport.h"

#include "FirebirdClient.h"
#include "MasterDatabaseStartup.h"
#include "TFirebirdDatabase.h"

#include <QDir>

FirebirdTestFolder::FirebirdTestFolder()
{
    static QTemporaryDir lockDir(QDir::tempPath() + QStringLiteral("/kx-firebird-lock-XXXXXX"));
    if (!qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lockDir.path()));
    FirebirdClient::strPrepareEmbedded();
}

QString FirebirdTestFolder::scriptFile()
{
    return QStringLiteral(KX_SOURCE_DATA_DIR "/sql-scripts.xml");
}

TFirebirdDatabase *oOpenTestMasterDatabase(const FirebirdTestFolder &folder)
{
    MasterDatabaseSettings settings;
    settings.strDatabaseName = folder.path(QStringLiteral("db/Halvek18599.FDB"));
    settings.strUserName = kTestUser;
    settings.bForcedWrites = false;
    return oOpenMasterDatabase(nullptr, settings, FirebirdTestFolder::scriptFile());
}

void insertSampleProfiles(TKXDatabase *db)
{
    db->pExecute(QStringLiteral(
        "INSERT INTO TQDProfiles (iID, aGUID, strObjectID, strName, bCertificate, bDINProfile, bIsNonResidential, "
        "sType_humidification_req, fBegin_nutz_d, fEnd_nutz_d, fd_nutz_a, ftheta_i_h_setpoint, ftheta_i_c_setpoint, "
        "fE_m, fh_Ne, aDescription) VALUES (NEXT VALUE FOR G_PROFILES, '{6F1A2B3C-0001-4A5B-8C9D-000000000001}', "
        "'{6F1A2B3C-0001-4A5B-8C9D-000000000001}', 'Büro mit verlängerter Nutzungszeit', 'true', 'false', 'true', "
        "'NoRequirements', 7, 20, 250, 21, 24, 500, 0.8, 'Eigenes Nachweisprofil')"));
    db->pExecute(QStringLiteral(
        "INSERT INTO TQDProfiles (iID, aGUID, strObjectID, strName, bCertificate, bDINProfile, bIsNonResidential, "
        "sType_humidification_req, fBegin_nutz_d, fEnd_nutz_d, fd_nutz_a, ftheta_i_h_setpoint, ftheta_i_c_setpoint, "
        "fE_m, fh_Ne, aDescription) VALUES (NEXT VALUE FOR G_PROFILES, '{6F1A2B3C-0001-4A5B-8C9D-000000000002}', "
        "'{6F1A2B3C-0001-4A5B-8C9D-000000000002}', 'Schulungsraum (Beratung)', 'false', 'false', 'true', "
        "'WithTolerance', 8, 17, 200, 20, 26, 500, 0.8, 'Eigenes Beratungsprofil')"));
}

void insertSampleContacts(TKXDatabase *db)
{
    db->pExecute(QStringLiteral(
        "INSERT INTO TQDContacts (iID, aGUID, aName, aName1, aName2, aName3, aStreet, aPostCode, aCity, aEmail) "
        "VALUES (NEXT VALUE FOR G_CONTACTS, '{B041C2B0-0001-4263-0748-000000000001}', 'Planungsbüro Hansen', "
        "'Dipl.-Ing.', 'Jens', 'Hansen', 'Hafenstraße 4', '24103', 'Kiel', 'info@hansen.example')"));
    db->pExecute(QStringLiteral(
        "INSERT INTO TQDContacts (iID, aGUID, aName, aName1, aName2, aName3, aStreet, aPostCode, aCity, aEmail) "
        "VALUES (NEXT VALUE FOR G_CONTACTS, '{B041C2B0-0001-4263-0748-000000000002}', 'O''Neill Immobilien', '', "
        "'Sean', 'O''Neill', 'Marktplatz 1', '97070', 'Würzburg', '')"));
}
