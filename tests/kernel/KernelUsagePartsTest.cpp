/*
 * Tests how partial uses, DHW demands and energy sources set through the model reach the kernel's
 * elements, and how carrier energies come back as result objects. A part is made under the zone or
 * building, filled through its setters and transferred by its kernel object; the test then looks
 * up the kernel element and compares its values. A DHW demand also gets a daily value written back
 * by its transfer. Two tests run the whole calculation and listen to the kernel's messages, while
 * the last writes energies straight into a model and reads them without a run.
 */
#include "BuildingModel.h"
#include "Calculator.h"
#include "KernelData.h"
#include "KernelFixture.h"
#include "NameValueList.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TQDEnergyResults.h"
#include "TQDObjectResults.h"
#include "TQDRefBuilding.h"
#include "TKernelBuilding.h"
#include "TKernelDHWDemand.h"
#include "TKernelEnergySource.h"
#include "TKernelZone.h"
#include "TQDDHWDemand.h"
#include "TQDPartialUse.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "enums/KXEnumClassesBuilding.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <utility>

// Partial uses, DHW demands and energy sources of a one-zone building in the kernel.
class KernelUsageParts : public KernelProject
{
protected:
    // The base fixture has to run first, since the building and the variants used here come from
    // it. The 250 m² matter to the DHW test, which falls back on the zone's area when a demand
    // states none.
    void SetUp() override
    {
        KernelProject::SetUp();
        variants->pSetCurrentVariant(0);
        zone = make<TQDZones>(building)->AddNewZone();
        ASSERT_NE(zone, nullptr);
        zone->SetnA_NGF(TKXCurrency(250.0));
    }
    // The cast is dereferenced unchecked, so the zone's kernel object must be a TKernelZone when
    // this is called.
    din18599::Zone *kernelZone() const
    {
        return dynamic_cast<TKernelZone *>(zone->oGetKernelObject())->oGetKernelZone();
    }
    // Makes the list under the zone when the caller has none to pass, then the part inside the
    // list. Callers ask the zone for its list afresh each time, so further parts can join a list
    // made earlier.
    template <class List, class T> T *part(TKXDBObject *list)
    {
        if (!list)
            list = make<List>(zone);
        return make<T>(list);
    }
    TQDZone *zone = nullptr;
};

TEST_F(KernelUsageParts, APartialUseWithoutProfileStillSendsNameAndArea)
{
    auto *use = part<TQDPartialUses, TQDPartialUse>(zone->oGetPartialUses());
    ASSERT_NE(use, nullptr);
    // The setter accepts an identifier that matches no profile; the null profile asserted below
    // proves that the transfer really runs without one.
    use->SetaProfileID(QStringLiteral("no_such_profile"));
    use->SetaName(QStringLiteral("Flur"));
    use->SetnPartialUseArea(TKXCurrency(40.0));
    ASSERT_EQ(use->oGetProfile(), nullptr);
    use->oGetKernelObject()->pTransferData();
    // The kernel keeps the partial use as a child of the zone's usage element, found by the
    // element ID of the model object.
    const din18599::KernelElement *entry = kernelZone()->usage().child(use->strGetElementID().toStdString());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name(), "Flur");
    EXPECT_DOUBLE_EQ(entry->number(din18599::partialusekey::area), 40.0);
}

TEST_F(KernelUsageParts, ADHWDemandStoresItsDailyDemandRightAfterTheTransfer)
{
    // A data folder whose reference values are known: 0.5 kWh per person and day, 40 Wh per m² and day.
    QTemporaryDir folder;
    // The whole folder is copied because the second factory is created on it; just the DHW table
    // is replaced afterwards.
    for (const QString &name : QDir(kernelDataFolder()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(kernelDataFolder() + "/" + name, folder.filePath(name)));
    QFile table(folder.filePath("dhw-reference.csv"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An empty cell means that the use has no value on that basis: the office has one per person,
    // the hospital one per area.
    table.write("id;name;perPerson;perArea\n"
                "dhw01_OfficeBuilding;Bürogebäude;0.5;\n"
                "dhw02_Bedroom_Hospital;Krankenhaus;;40\n");
    // Closing writes the buffered text to disk before the factory below is created on the folder.
    table.close();
    TKernelFactory *other = TKernelFactory::Create(folder.path());

    const struct
    {
        int approx, basedOn;
        // All three rows come to 10 kWh per day: 20 persons × 0.5 kWh = 10, and 250 m² × 40 Wh =
        // 10,000 Wh = 10. The multiplier 0 of the last row stands for no own area, so the zone's
        // 250 m² give the same 10.
        double multiplier;
    } rows[] = {{1, 0, 20.0}, {2, 1, 250.0}, {2, 1, 0.0}}; // no area of its own: the zone's 250 m²
    for (const auto &row : rows) {
        auto *demand = part<TQDDHWDemands, TQDDHWDemand>(zone->oGetDHWDemands());
        ASSERT_NE(demand, nullptr);
        demand->SeteApproxDHWDemand(quint16(row.approx));
        demand->SeteDemandBasedOn(quint16(row.basedOn));
        demand->SetnDemandMultiplier(TKXCurrency(row.multiplier));
        // The same demand's transfer on the factory of that data folder.
        auto *transfer = kxCreate<TKernelDHWDemand>(demand, nullptr);
        // Attaching has to carry out the transfer by itself, since the value is checked next with
        // no call of pTransferData in between.
        transfer->pAttach(other);
        EXPECT_EQ(demand->nGetDHWDemandValue(), TKXCurrency(10.0)) << row.approx;
        const din18599::KernelElement *entry = kernelZone()->usage().child(demand->strGetElementID().toStdString());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(din18599::dhwkey::useIdentifier), TQDApproxDHWDemand::strGetIdentOf(row.approx).toStdString());
        EXPECT_EQ(entry->integer(din18599::dhwkey::basis), row.basedOn);
        // The area key is written just for an area of the demand's own, here the second row. In
        // the third row it stays absent although the zone's area entered the result.
        EXPECT_EQ(entry->has(din18599::dhwkey::area), row.basedOn == 1 && row.multiplier > 0) << row.multiplier;
        // Each round frees its transfer object before the factory it is attached to goes after the
        // loop.
        kxFree(transfer);
    }
    kxFree(other);
}

TEST_F(KernelUsageParts, TheShippedTableKnowsEveryBuildingUseAndARunFindsThemAll)
{
    const din18599::KernelData &library = factory->oGetCalculator()->library();
    // A heated zone, so that the run balances it.
    zone->SeteConditioningByStaticSystems(KXEnums::QDConditioning::Heated);
    zone->oGetKernelObject()->pTransferData();
    QSet<QString> codes;
    // The handler keeps a reference to the local set, so it is disconnected right after the run.
    // The set needs each code once, however often the kernel reports it.
    const int cookie = factory->oGetCalculator()->events().connect(
        [&codes](din18599::EventKind, const din18599::KernelMessage &message) {
            codes.insert(QString::fromStdString(message.code));
        });
    // All twenty demands are added to the same zone, so that the single run after the loop has to
    // look up each use.
    for (int approx = 1; approx <= 20; ++approx) {
        const QString use = TQDApproxDHWDemand::strGetIdentOf(approx);
        SCOPED_TRACE(use.toStdString());
        const din18599::DhwReferenceValue *reference = library.dhwReference(use.toStdString());
        ASSERT_NE(reference, nullptr);
        ASSERT_TRUE(reference->perPerson.has_value());
        // Ten persons: ten times the reference value per person, in kWh per day.
        auto *demand = part<TQDDHWDemands, TQDDHWDemand>(zone->oGetDHWDemands());
        demand->SeteApproxDHWDemand(quint16(approx));
        demand->SeteDemandBasedOn(0);
        demand->SetnDemandMultiplier(TKXCurrency(10.0));
        demand->oGetKernelObject()->pTransferData();
        // The demand is expected in the unit of the table: a reference value of 0.5 would give 0.5
        // × 10 = 5.
        EXPECT_EQ(demand->nGetDHWDemandValue(), TKXCurrency(*reference->perPerson * 10.0));
    }
    factory->CalculateBuilding(building);
    factory->oGetCalculator()->events().disconnect(cookie);
    // This is the code under which the kernel reports a use without a value on the demand's basis,
    // as the next test provokes it.
    EXPECT_FALSE(codes.contains("P8-DHW")) << codes.values().join(',').toStdString();
    // The run applied each use's value per person, kept in Wh.
    for (const auto &entry : kernelZone()->usage().childrenOfKind(din18599::ElementKind::DhwDemand)) {
        // The reference is looked up by the identifier the entry carries, so the check does not
        // depend on the order of the children.
        const din18599::DhwReferenceValue *reference = library.dhwReference(entry->text(din18599::dhwkey::useIdentifier));
        ASSERT_NE(reference, nullptr);
        // A table value of 0.5 kWh has to appear here as 500 Wh.
        EXPECT_DOUBLE_EQ(entry->number(din18599::dhwkey::resultPerPerson), *reference->perPerson * 1000.0);
    }
}

TEST_F(KernelUsageParts, AUseWithoutAValueOnTheDemandsBasisIsReported)
{
    // The sports facilities state a value per person only.
    auto *demand = part<TQDDHWDemands, TQDDHWDemand>(zone->oGetDHWDemands());
    demand->SeteApproxDHWDemand(13);
    demand->SeteDemandBasedOn(1);
    demand->SetnDemandMultiplier(TKXCurrency(100.0));
    demand->oGetKernelObject()->pTransferData();
    // Without a reference value the transfer leaves the demand at the default amount; the message
    // comes later, from the run.
    EXPECT_EQ(demand->nGetDHWDemandValue(), TKXCurrency());
    QStringList texts;
    const int cookie = factory->oGetCalculator()->events().connect(
        [&texts](din18599::EventKind, const din18599::KernelMessage &message) {
            // The run may send other messages too, so the texts are picked by their code.
            if (message.code == "P8-DHW")
                texts.append(QString::fromStdString(message.message));
        });
    factory->CalculateBuilding(building);
    factory->oGetCalculator()->events().disconnect(cookie);
    // Once for the building and once for the reference building made from it.
    ASSERT_FALSE(texts.isEmpty());
    // The text has to name the basis that lacks a value, here the net floor area, because the
    // demand was set to basis 1.
    for (const QString &text : std::as_const(texts))
        EXPECT_TRUE(text.contains(QStringLiteral("je m² Nettogrundfläche"))) << text.toStdString();
}

TEST_F(KernelUsageParts, AnEnergySourceBecomesACarrierOfTheBuildingModelUnderItsKernelIdentifier)
{
    din18599::BuildingModel *model = factory->oGetKernelBuilding();
    ASSERT_NE(model, nullptr);
    auto *source = kxCreate<TKXEnergySource>(context);
    // The identifier is set before attaching because the carrier is filed under it.
    source->SetaKernelIDConst(QStringLiteral("id_NaturalGas"));
    source->SetnF_p(TKXCurrency(1.1));
    auto *transfer = kxCreate<TKernelEnergySource>(source, nullptr);
    transfer->pAttach(factory);
    din18599::KernelElement *carrier = model->carrier("id_NaturalGas");
    ASSERT_NE(carrier, nullptr);
    // Compared in float precision, so that a value that passed through a float on its way still
    // matches 1.1.
    EXPECT_FLOAT_EQ(float(carrier->number("fp")), 1.1f);

    source->SetnF_p(TKXCurrency(1.2));
    // The second transfer must update the existing carrier: the pointer fetched before it is used
    // again for the check.
    transfer->pTransferData();
    EXPECT_FLOAT_EQ(float(carrier->number("fp")), 1.2f);
    // The transfer object goes first, as it was made for the source and the source must outlive
    // it.
    kxFree(transfer);
    kxFree(source);
}

namespace {

// An energy source whose every change goes to its transfer object at once, as an edit on its page does.
class SourceTransferredOnChange : public TKXEnergySource
{
public:
    using TKXEnergySource::TKXEnergySource;
    // The base class handles the change first. Until the test sets the transfer object, setters
    // stop there.
    void pChanged() override
    {
        TKXEnergySource::pChanged();
        if (transfer)
            transfer->pTransferData();
    }
    // Not owned: the test creates the transfer object, clears this pointer and frees the object.
    TKernelEnergySource *transfer = nullptr;
};

} // namespace

TEST_F(KernelUsageParts, AnEnergySourceEditedWhileItIsReadIsTransferredWithItsNextChange)
{
    din18599::BuildingModel *model = factory->oGetKernelBuilding();
    ASSERT_NE(model, nullptr);
    auto *source = kxCreate<SourceTransferredOnChange>(context);
    source->SetaKernelIDConst(QStringLiteral("id_FuelOil"));
    source->SetnF_p(TKXCurrency(1.1));
    source->transfer = kxCreate<TKernelEnergySource>(source, nullptr);
    source->transfer->pAttach(factory);
    din18599::KernelElement *carrier = model->carrier("id_FuelOil");
    ASSERT_NE(carrier, nullptr);
    ASSERT_FLOAT_EQ(float(carrier->number("fp")), 1.1f);

    // The lines of a source with f_p 1.5 and f_p,total 1.6, read into ours: half-read values stay out.
    auto *stored = kxCreate<TKXEnergySource>(context);
    // This source serves to produce lines in the stored format; it has no transfer object.
    stored->SetnF_p(TKXCurrency(1.5));
    stored->SetnF_p_Total(TKXCurrency(1.6));
    NameValueList all, lines;
    stored->pSaveToStrings(all);
    for (int i = 0; i < all.count(); ++i)
        if (all.name(i) == QLatin1String("nF_p") || all.name(i) == QLatin1String("nF_p_Total"))
            lines.append(all.at(i));
    // The names are compared in full, so exactly the two wanted lines may remain.
    ASSERT_EQ(lines.count(), 2);
    source->pLoadFromStrings(lines);
    ASSERT_EQ(source->GetnF_p(), TKXCurrency(1.5));
    EXPECT_FALSE(source->bReading());
    // Reading has changed the source to 1.5 while the carrier still holds 1.1, so no transfer took
    // place during the load.
    EXPECT_FLOAT_EQ(float(carrier->number("fp")), 1.1f);

    // Its next change carries everything it holds by then.
    source->SetnF_HS_HI(TKXCurrency(1.11));
    // The setter above touched a different value, yet its transfer also brings the two that were
    // read before.
    EXPECT_FLOAT_EQ(float(carrier->number("fp")), 1.5f);
    EXPECT_FLOAT_EQ(float(carrier->number("fpTotal")), 1.6f);
    EXPECT_FLOAT_EQ(float(carrier->number("hsHiRatio")), 1.11f);

    // The pointer is cleared before the object is freed, so a change announced meanwhile finds
    // null instead of a freed object.
    TKernelEnergySource *transfer = std::exchange(source->transfer, nullptr);
    kxFree(transfer);
    kxFree(stored);
    kxFree(source);
}

TEST_F(KernelUsageParts, CarrierResultsListOnlyCarriersWithEnergyAndTheBuildingOnlyThoseOfItsSources)
{
    auto *sources = make<TKXEnergySources>(building);
    auto *gas = make<TKXEnergySource>(sources, QStringLiteral("Erdgas H"));
    gas->SetaKernelIDConst(QStringLiteral("id_NaturalGas"));
    // The building's results are matched against the sources of the project, so the list just made
    // has to be the one the context hands out.
    ASSERT_EQ(context->energySources().oGetEnergySources(), sources);

    // Replaces a model's carriers with three fixed ones, so no run is needed: gas 1200,
    // electricity 300 and oil 0.
    const auto fill = [](din18599::BuildingModel &model) {
        model.finalEnergy().carriers.clear();
        for (const auto &[id, year] : {std::pair<const char *, double>{"id_NaturalGas", 1200.0},
                                       {"id_Electrical", 300.0}, {"id_FuelOil", 0.0}}) {
            din18599::CarrierEnergy carrier;
            carrier.energySourceId = id;
            carrier.total.add(0, year);
            model.finalEnergy().carriers.push_back(carrier);
        }
    };
    auto *kernelBuilding = dynamic_cast<TKernelBuilding *>(building->oGetKernelObject());
    fill(*kernelBuilding->oGetModel());
    kernelBuilding->pReadResults();
    auto *listed = building->oGetObjectResults()->oGetChildOfClass<TQDEnergySourcesResult>(true);
    ASSERT_NE(listed, nullptr);
    // Electricity is no energy source of the project, oil has no final energy.
    ASSERT_EQ(listed->children().size(), 1);
    EXPECT_EQ(qobject_cast<TQDYearResult *>(listed->children().first())->GetaName(), "Erdgas H");
    EXPECT_EQ(qobject_cast<TQDYearResult *>(listed->children().first())->GetnYearSum(), TKXCurrency(1200.0));

    auto *reference = make<TQDRefBuilding>(variant);
    auto *kernelReference = dynamic_cast<TKernelRefBuilding *>(reference->oGetKernelObject());
    ASSERT_NE(kernelReference, nullptr);
    auto model = std::make_unique<din18599::BuildingModel>("ref");
    fill(*model);
    // Ownership of the model moves to the kernel object here, which is why it is filled
    // beforehand.
    kernelReference->pSetModel(std::move(model));
    kernelReference->pReadResults();
    auto *referenceListed = reference->oGetObjectResults()->oGetChildOfClass<TQDEnergySourcesResult>(true);
    ASSERT_NE(referenceListed, nullptr);
    // The reference building is not limited to the project's sources: gas and electricity are
    // listed, and oil drops out with its 0.
    ASSERT_EQ(referenceListed->children().size(), 2);
    // Electricity follows gas as in the filled list, and its name cannot come from a project
    // source, as there is none for it.
    EXPECT_EQ(qobject_cast<TQDYearResult *>(referenceListed->children().at(1))->GetaName(), "Strom");
}
