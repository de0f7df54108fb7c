#pragma once

#include "KXProperty.h"
#include "TQDObject.h"

// The kind of a project, how it was started and the build of the program that stored it last.
class TQDProjectGeneral : public TQDObject
{
    Q_OBJECT
    KX_PROPERTY_SETTER(QString, aBuildVersion)   // keeps the version read from the document
    KX_PROPERTY_SETTER(qint32, eProjectType)     // the kind setters report also an unchanged value:
    KX_PROPERTY_SETTER(qint32, eAssistentType)   // choosing a kind again counts as a change of the project
    KX_PROPERTY_SETTER(qint32, eZoneCountType)
public:
    Q_INVOKABLE explicit TQDProjectGeneral(QObject *owner = nullptr);

    // The running program's version (four numbers separated by dots), handed over by the project context.
    void pSetProgramVersion(const QString &version);
    QString GetaProgramVersion() const { return m_programVersion; }
    // The build version as the document held it, also after the context stamped the running version.
    QString GetaReadBuildVersion() const { return m_readBuildVersion; }

    // The fourth of exactly four dot-separated parts (blanks around them ignored); 0 for a text without
    // four parts. Throws EKXException (kInvalidBuildNumber) when the fourth part is not a build number.
    static quint16 iGetBuildNumber(const QString &version);
    static const QString kInvalidBuildNumber;
    // True for a project of the oldest builds (no build version) or of a build older than the running one.
    bool bNeedsUpgrade() const;

protected:
    void pInit() override;

private:
    QString m_programVersion;
    QString m_readBuildVersion;
};
