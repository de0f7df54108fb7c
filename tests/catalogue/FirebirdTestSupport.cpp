#include "FirebirdTestSupport.h"

#include "FirebirdClient.h"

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
