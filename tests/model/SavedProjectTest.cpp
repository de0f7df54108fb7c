#include "ModelStandIns.h"
#include "TQDBuilding.h"
#include "TQDBuildingPart.h"
#include "TQDDBInterface.h"
#include "TQDVariant.h"
#include "TXMLDataBase.h"

#include "ModelFixtures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

// The project document a fixed project writes: two variants with their buildings, zones, lighting holders
// and a generator link, every value set. The document is compared byte for byte with the one the program
// wrote before the way classes declare their values and facts changed, so a file written today reads the
// same in every earlier version and the other way round.
//
// With KX_WRITE_FIXTURES set the test writes the fixture instead of comparing.
class SavedProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerStandIns();
        document = kxCreate<TXMLDataBase>(nullptr, QStringLiteral("Travendix"), &stream);
        document->pNew();
        paths = kxCreate<TQDDBInterface>(document, nullptr);
    }
    void TearDown() override
    {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            (*it)->Free();
        paths->Free();
        document->Free();
    }

    // An object with fixed identity, not yet connected to the document, so nothing is written before the
    // tree is complete.
    template <class T>
    T *make(TKXDBObject *parent, qint32 id, const QString &name)
    {
        T *object = kxCreate<T>();
        object->SetiID(id);
        object->SetaGUID(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(made.size() + 1, 12, 10, QLatin1Char('0')));
        object->SetaName(name);
        if (parent)
            parent->pAddChild(object);
        made.push_back(object);
        return object;
    }

    // Each object, in the order made, connected and saved; then the document written.
    QByteArray save()
    {
        for (TKXDBObject *object : made)
            static_cast<TKXDBConnectionObject *>(object)->SetoDBInterface(paths);
        for (TKXDBObject *object : made)
            object->pSave();
        document->pSave();
        return stream.data();
    }

    QBuffer stream;
    TXMLDataBase *document = nullptr;
    TQDDBInterface *paths = nullptr;
    std::vector<TKXDBObject *> made;
};

TEST_F(SavedProject, DocumentIsByteIdenticalToTheOneWrittenBefore)
{
    const QString fixture = QStringLiteral(KX_TEST_DATA_DIR "/model/saved-project.xml");
    for (int v = 1; v <= 2; ++v) {
        auto *variant = make<TQDVariant>(nullptr, v, QStringLiteral("Variante %1 – Büro").arg(v));
        variant->SetbCertificationMode(v == 2);
        auto *building = make<TQDBuilding>(variant, 1, QStringLiteral("Gebäude & \"Hof\" <%1>").arg(v));
        building->SetbApplyIfPossibleSimplifiedCalculationForNRBuilding(v == 1);
        // A new building takes the current year; the fixture must not depend on the day it runs.
        building->SetiBuildingAge(2009);
        building->SetiGeneratorAge(2009);
        building->SetiMaxChildID(3);
        for (int z = 1; z <= 2; ++z) {
            auto *zone = make<TQDZone>(building, z + 1, QStringLiteral("Zone %1.%2").arg(v).arg(z));
            auto *holder = make<TQDConstructionElements>(zone, 1, QStringLiteral("Bauteile"));
            holder->SetiMaxChildID(z);
        }
        auto *link = make<TQDLinkedGenerator>(building, 4, QStringLiteral("Kessel"));
        link->SetnRate(TKXCurrency(v == 1 ? 0.25 : 1.0));
        link->SetaLinkedGuid(QStringLiteral("{11111111-2222-3333-4444-55555555555%1}").arg(v));
    }

    const QByteArray written = save();
    ASSERT_FALSE(written.isEmpty());
    if (qEnvironmentVariableIsSet("KX_WRITE_FIXTURES")) {
        QDir().mkpath(QFileInfo(fixture).absolutePath());
        QFile out(fixture);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(written);
        GTEST_SKIP() << "fixture written: " << fixture.toStdString();
    }
    QFile in(fixture);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << fixture.toStdString();
    const QByteArray expected = in.readAll();
    EXPECT_EQ(QString::fromUtf8(written).toStdString(), QString::fromUtf8(expected).toStdString());
    EXPECT_EQ(written, expected);
}

} // namespace
