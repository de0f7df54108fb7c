#pragma once

#include "FirebirdTestSupport.h"
#include "MasterDataKeys.h"
#include "MasterDatabaseStartup.h"
#include "ScriptedDialogs.h"
#include "TFirebirdDatabase.h"
#include "TKXBusinessObject.h"
#include "TKXCurrency.h"
#include "TQDDBInterfaceStammdaten.h"

#include <gtest/gtest.h>

// Stand-ins for classes that later parts of the program bring; the interface knows them by name only.
namespace later {

class TQDKernelClimaticZone : public TKXDBConnectionObject, public ClimaticZoneKey
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDKernelClimaticZone(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
    QString strZoneKey() const override { return key; }
    void pLoadFromStrings(const NameValueList &lines) override
    {
        ++loads;
        received = lines;
    }
    void pAddChildFromList(const NameValueList &) override {}

    QString key;
    int loads = 0;
    NameValueList received;
};

class TQDKernelProfile : public TKXDBConnectionObject
{
    Q_OBJECT
    Q_PROPERTY(QString strObjectID MEMBER m_strObjectID)
    Q_PROPERTY(QString strName MEMBER m_strName)
    Q_PROPERTY(QString bCertificate MEMBER m_bCertificate)
public:
    Q_INVOKABLE explicit TQDKernelProfile(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
    void pAddChildFromList(const NameValueList &) override {}
    QString m_strObjectID;
    QString m_strName;
    QString m_bCertificate = QStringLiteral("true");
};

class TKXWeatherstation : public TKXDBConnectionObject
{
    Q_OBJECT
    Q_PROPERTY(QString aPLZ MEMBER m_aPLZ)
public:
    Q_INVOKABLE explicit TKXWeatherstation(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
    void pAddChildFromList(const NameValueList &lines) override { stations.append(lines.value(QStringLiteral("ANAME"))); }
    QString m_aPLZ;
    QStringList stations;
};

}

// A fresh master database made from the program's own script, the way start-up makes it, and the
// master-data interface on it.
class MasterDataFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (backEnd() == MasterBackEnd::Server) {
            KX_NEED_TEST_SERVER(server);
        }
        db = oOpenTestMasterDatabase(m_folder, backEnd());
        ASSERT_NE(db, nullptr) << (dialogs.shown().isEmpty() ? std::string()
                                                             : (dialogs.last().content + QLatin1Char('\n') + dialogs.last().details).toStdString());
        masterData = kxCreate<TQDDBInterfaceStammdaten>(db, nullptr);
    }
    // Whether the base set-up ended the test (failed or skipped): a derived set-up then stops too.
    bool bSetUpEnded() const { return HasFatalFailure() || IsSkipped(); }
    virtual MasterBackEnd backEnd() const { return MasterBackEnd::Embedded; }
    void TearDown() override
    {
        kxFree(masterData);
        kxFree(db);
    }

    template <class T> T *make()
    {
        T *object = kxCreate<T>();
        object->SetoDBInterface(masterData);
        m_made.append(object);
        return object;
    }
    QString value(const QString &sql, const QVariantList &parameters, const QString &column)
    {
        NameValueList lines;
        db->pReadValues(sql, lines, parameters);
        return lines.value(column);
    }

    ScriptedDialogs dialogs;
    FirebirdTestFolder m_folder;
    TFirebirdDatabase *db = nullptr;
    TQDDBInterfaceStammdaten *masterData = nullptr;

private:
    struct Freer
    {
        QList<TKXObject *> objects;
        ~Freer()
        {
            for (TKXObject *object : objects)
                kxFree(object);
        }
        void append(TKXObject *object) { objects.append(object); }
    } m_made;
};

// A fixture whose tests run once on the embedded file and once on the test program's server (TEST_P with
// INSTANTIATE_TEST_SUITE_P(BackEnds, <name>, ::testing::ValuesIn(kBothBackEnds), BackEndName())).
template <class Fixture> class OnBothBackEnds : public Fixture, public ::testing::WithParamInterface<MasterBackEnd>
{
protected:
    MasterBackEnd backEnd() const override { return this->GetParam(); }
};
