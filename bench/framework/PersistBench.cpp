// How long a project document takes to take in and give back its objects: every object written as
// Name=Value lines into the document, and read back from it.
#include "TKXDBConnectionObject.h"
#include "TKXDBInterface.h"
#include "TXMLDataBase.h"

#include "ClassRegistry.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>

namespace {

// The properties cover text, currency, floating point, truth values, an integer, an enumeration
// and a date, so that the time includes the conversion of each kind. They are declared to Qt's
// meta-object system; because the class stands in a source file, the moc output has to be included
// at the end.
class TBenchZone : public TKXDBConnectionObject
{
    Q_OBJECT
public:
    enum Kind { kOffice, kHall, kKitchen };
    // Makes the names of the values available through the meta-object.
    Q_ENUM(Kind)

private:
    Q_PROPERTY(QString aName MEMBER m_aName)
    Q_PROPERTY(TKXCurrency nA_NGF MEMBER m_nA_NGF)
    Q_PROPERTY(TKXCurrency nV MEMBER m_nV)
    Q_PROPERTY(TKXCurrency nH MEMBER m_nH)
    Q_PROPERTY(double fShare MEMBER m_fShare)
    Q_PROPERTY(bool bHeated MEMBER m_bHeated)
    Q_PROPERTY(bool bCooled MEMBER m_bCooled)
    Q_PROPERTY(qint32 iFloors MEMBER m_iFloors)
    Q_PROPERTY(Kind eKind MEMBER m_eKind)
    Q_PROPERTY(QDateTime dCreated MEMBER m_dCreated)

public:
    Q_INVOKABLE explicit TBenchZone(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
    QString m_aName = "Zone Büro 1";
    TKXCurrency m_nA_NGF = 1234.5678;
    TKXCurrency m_nV = 4567.25;
    TKXCurrency m_nH = 3.1;
    double m_fShare = 0.75;
    bool m_bHeated = true;
    bool m_bCooled = false;
    qint32 m_iFloors = 3;
    Kind m_eKind = kHall;
    QDateTime m_dCreated = QDateTime(QDate(2024, 5, 6), QTime(7, 8));
};

class ZoneInterface : public XmlPathInterface
{
public:
    using XmlPathInterface::XmlPathInterface;

protected:
    void pAssignDBPath(TKXDBConnectionObject *object) override
    {
        // Each object gets a node of its own through its ID, for example
        // Variants,Variant1,Building,Zones,Zone7 for 7. Two objects with the same ID would share a
        // node.
        object->pSetDBPath("Variants,Variant1,Building,Zones,Zone" + QString::number(object->GetiID()));
    }
};

void SaveAndLoadZones(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        auto *db = kxCreate<TXMLDataBase>(nullptr, "Project");
        auto *dbInterface = kxCreate<ZoneInterface>(db);
        QList<TBenchZone *> zones;
        for (int i = 1; i <= count; ++i) {
            auto *zone = kxCreate<TBenchZone>();
            // The path is built from the ID, so the ID must be set before the object is saved.
            zone->SetiID(i);
            zone->SetoDBInterface(dbInterface);
            zone->pSave();
            zones.append(zone);
        }
        // Loading starts only when all zones are saved, so each read meets the document at its
        // full size.
        for (TBenchZone *zone : zones)
            zone->pLoad();
        for (TBenchZone *zone : zones)
            zone->Free();
        // The zones refer to the interface and the interface to the database, so they are freed in
        // that order.
        dbInterface->Free();
        db->Free();
    }
    // One item is a zone created, saved, loaded and freed.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(SaveAndLoadZones)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerFrameworkClasses(ClassRegistry::instance());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

#include "PersistBench.moc"
