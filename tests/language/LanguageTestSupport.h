#pragma once

#include "TKXLngDBInterface.h"
#include "TQDInfos.h"
#include "TQDLanguage.h"
#include "TXMLDataBase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

inline QString fixtureFile()
{
    return QStringLiteral(KX_TEST_DATA_DIR "/language/fixture.xml");
}

inline QString builtLanguageFile()
{
    return QStringLiteral(KX_BINARY_DIR "/app/Kaltrex18599.lng");
}

inline QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The plain fixture database in a temporary copy, its interface and the language object on it.
struct LanguageFixture
{
    QTemporaryDir dir;
    QString file;
    TXMLDataBase *database = nullptr;
    TKXLngDBInterface *dbInterface = nullptr;
    TQDLanguage *language = nullptr;

    LanguageFixture()
    {
        file = dir.filePath(QStringLiteral("fixture.xml"));
        QFile::copy(fixtureFile(), file);
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        database = kxCreate<TXMLDataBase>(nullptr, QStringLiteral("Travendix"), file);
        dbInterface = kxCreate<TKXLngDBInterface>(database);
        language = kxCreate<TQDLanguage>(dbInterface);
    }
    ~LanguageFixture()
    {
        kxFree(language);
        kxFree(dbInterface);
        kxFree(database);
    }
};

// Records what the language object tells it, and what it could read at that moment.
class LanguageWatcher : public TKXObject
{
    Q_OBJECT
public:
    explicit LanguageWatcher(TQDLanguage *language = nullptr)
        : m_language(language)
    {
    }
    void OnNotify(TKXObject *sender, quint8 code) override
    {
        ++notifications;
        lastCode = code;
        lastSender = sender;
        if (m_language) {
            constantSeen = m_language->strGetConstant(QStringLiteral("TQDZones"));
            enumsSeen = m_language->oGetEnumValues(QStringLiteral("TQDOrientations"));
        }
    }
    int notifications = 0;
    int lastCode = -1;
    TKXObject *lastSender = nullptr;
    QString constantSeen;
    KXEnumTexts enumsSeen;

private:
    TQDLanguage *m_language;
};

// A page adapter as the info lists see it: it names its page.
class FakeAdapter : public QObject
{
    Q_OBJECT
public:
    explicit FakeAdapter(const QString &name)
        : m_name(name)
    {
    }
    Q_INVOKABLE QString strGetGUIName() const { return m_name; }

private:
    QString m_name;
};

// The info list of a page as the page adapter makes it: on the language object's interface, bound to it.
inline TQDInfos *makeInfos(TKXLanguageObject *language, QObject *adapter)
{
    auto *infos = kxCreate<TQDInfos>();
    infos->SetoDBInterface(language->oDBInterface());
    infos->pSetLanguage(language);
    infos->SetoAdapter(adapter);
    return infos;
}

// A page class with captions in the fixture.
class CaptionedPage : public QObject
{
    Q_OBJECT
};

// A page of one family: its class's captions beside those of the family's base.
class CaptionedSubPage : public CaptionedPage
{
    Q_OBJECT
};
