#include "TKernelBuilding.h"

#include "BuildingModel.h"
#include "Plant.h"
#include "ProjectEnergySources.h"
#include "ProjectGuidIndex.h"
#include "ClassRegistry.h"
#include "GuidRegistry.h"
#include "KernelResultTargets.h"
#include "KernelTransferRules.h"
#include "KernelValues.h"
#include "TKXEnergySource.h"
#include "TKXLanguageObject.h"
#include "TKernelZone.h"
#include "TKXEnergySources.h"
#include "TKernelFactory.h"
#include "TQDBuilding.h"
#include "TQDBuildingPart.h"
#include "TQDBuildingResult.h"
#include "TQDCircuit.h"
#include "TQDGenerationUnit.h"
#include "TQDEnEVResult.h"
#include "TQDEnergyResults.h"
#include "TQDObject.h"
#include "TQDObjectResults.h"
#include "TQDRefBuilding.h"
#include "TQDSummaryResults.h"
#include "enums/KXEnumClassesLighting.h"
#include "enums/KXEnums.h"

#include <QMetaEnum>

using din18599::BuildingModel;
using din18599::KernelElement;
using kernelvalue::fromKernel;
using kernelvalue::toKernel;

using kernelresult::holderChild;
using kernelresult::setResult;

namespace {

// The kernel's ground and location codes skip 2.
int groundCode(int ordinal)
{
    return ordinal >= 2 ? ordinal + 1 : ordinal;
}

void readEnEV(TQDEnEVResults *target, const din18599::PrimaryEnergyByUse &kernel)
{
    if (!target)
        return;
    target->SetnHeating(fromKernel(kernel.heating));
    target->SetnDHW(fromKernel(kernel.dhw));
    target->SetnLighting(fromKernel(kernel.lighting));
    target->SetnVentilation(fromKernel(kernel.ventilation));
    target->SetnCooling(fromKernel(kernel.cooling));
}

// The display text of a standard carrier by its kernel identifier ("id_NaturalGas"); the identifier itself
// when the enumeration does not know it.
QString carrierText(const QString &kernelId, TKXLanguageObject *language)
{
    const QMetaEnum meta = QMetaEnum::fromType<KXEnums::QDEnergySource>();
    bool known = false;
    const int ordinal = meta.keyToValue(kernelId.toLatin1().constData(), &known);
    if (!known)
        return kernelId;
    auto *names = kxCreate<TQDEnergySource>();
    if (language)
        names->pSetLanguage(language);
    const QString text = names->strGetText(ordinal);
    kxFree(names);
    return text.isEmpty() ? kernelId : text;
}

} // namespace

TKernelBuilding::TKernelBuilding(TKXBusinessObject *modelObject, QObject *owner) : TKernelObject(modelObject, owner)
{
}

TKernelBuilding::~TKernelBuilding() = default;

void TKernelBuilding::pCreateKernelObject()
{
    const TQDObject *domain = oGetDomainObject();
    m_model = std::make_unique<din18599::BuildingModel>(
        domain ? domain->strGetElementID().toStdString() : std::string(),
        oGetModelObject() ? oGetModelObject()->GetaName().toStdString() : std::string());
}

din18599::KernelElement *TKernelBuilding::oGetKernelElement() const
{
    return m_model.get();
}

bool TKernelBuilding::bCanCalculate()
{
    return !m_model || m_model->zones().empty();
}

void TKernelBuilding::pTransferData()
{
    TKernelObject::pTransferData();
    auto *building = qobject_cast<TQDBuildingContainer *>(oGetModelObject());
    if (!m_model || !building)
        return;
    using namespace din18599;
    // 1. to 4. Identity, primary-energy factors, geometry and climate.
    m_model->setText(buildingkey::objectId, building->strGetElementID().toStdString());
    m_model->setName(building->GetaName().toStdString());
    m_model->setInteger(buildingkey::primaryEnergyFactorKind, building->GeteTypeOfPrimaryEnergyFactor());
    m_model->setNumber(buildingkey::width, toKernel(building->GetnB()));
    m_model->setNumber(buildingkey::length, toKernel(building->GetnL()));
    m_model->setNumber(buildingkey::storeyHeight, toKernel(building->Getnh_g()));
    m_model->setInteger(buildingkey::storeys, building->Getin_G());
    m_model->setClimateZone(building->GetaClimaticZoneID().toStdString());

    // 5. The site: ground and location as kernel codes, λ and ρc only for an entered ground.
    KernelElement &site = m_model->site();
    const int ground = building->GeteGroundType();
    if (ground >= 0 && ground <= 3)
        site.setInteger(sitekey::groundCode, groundCode(ground));
    if (ground == 3) {
        site.setNumber(sitekey::conductivity, toKernel(building->GetnLambda()));
        site.setNumber(sitekey::heatCapacity, toKernel(building->GetnRhoc()));
    }
    site.setNumber(sitekey::volume, toKernel(building->GetnV2()));
    const int location = building->GeteLocation();
    if (location >= 0 && location <= 3)
        site.setInteger(sitekey::locationCode, groundCode(location));
    site.setNumber(sitekey::windFactor, toKernel(building->Getnf_w()));

    // 6. The supply areas of the reference building's heating and DHW networks (their standard pipe lengths).
    if (auto *concrete = qobject_cast<TQDBuilding *>(building))
        if (const TQDRefBuilding *reference = concrete->oGetRefBuilding()) {
            const auto area = [](KernelElement &target, TKXCurrency length, TKXCurrency width, TKXCurrency height,
                                 qint32 storeys) {
                target.setNumber(plantkey::length, toKernel(length));
                target.setNumber(plantkey::width, toKernel(width));
                target.setNumber(plantkey::storeyHeight, toKernel(height));
                target.setNumber(plantkey::storeys, storeys);
            };
            area(m_model->heatingSupplyArea(), reference->GetnL_Heating(), reference->GetnB_Heating(),
                 reference->Getnh_G_Heating(), reference->Getin_G_Heating());
            area(m_model->dhwSupplyArea(), reference->GetnL_DHW(), reference->GetnB_DHW(), reference->Getnh_G_DHW(),
                 reference->Getin_G_DHW());
        }

    // 7. The simplified procedure of non-residential buildings.
    if (auto *concrete = qobject_cast<TQDBuilding *>(building)) {
        KernelElement &options = m_model->options();
        const bool simplified = concrete->GetbApplyIfPossibleSimplifiedCalculationForNRBuilding();
        options.setFlag(optionkey::simplified, simplified);
        if (simplified) {
            options.setInteger(optionkey::seats, concrete->GetiNumberOfSeatsForOffice_BuildingsWithRestaurant());
            options.setNumber(optionkey::serverRoomArea, toKernel(concrete->GetnAreaOfCooledServerRoom()));
            options.setNumber(optionkey::serviceArea, toKernel(concrete->GetnAreaOfCooledServiceArea()));
            options.setInteger(optionkey::simplifiedBuildingType, concrete->GeteBuildingTypeForSimplifiedCalculation());
            options.setFlag(optionkey::schoolWithShowers, concrete->GetbSchoolBuildingWithShowers());
        }
    }
    // 8. Which generation unit supplies which circuit.
    pTransferSupplyLinks();
}

void TKernelBuilding::pTransferGenerationUnits()
{
    auto *building = qobject_cast<TQDBuildingContainer *>(oGetModelObject());
    ProjectGuidIndex *index = ProjectGuidIndex::of(building);
    GuidRegistry *units = index && m_model ? index->oGetRegistryOf(building, GuidRegistry::GenerationUnits) : nullptr;
    if (!units)
        return;
    for (TKXBusinessObject *unit : units->objects())
        if (auto *domain = qobject_cast<TQDObject *>(unit))
            m_model->announceUnit(domain->strGetElementID().toStdString());
}

void TKernelBuilding::pTransferSupplyLinks()
{
    pTransferGenerationUnits();
    auto *building = qobject_cast<TQDBuilding *>(oGetModelObject());
    if (!m_model || !building)
        return;
    for (const QPointer<TKXBusinessObject> &entry : building->linkedGenerators()) {
        auto *link = qobject_cast<TQDLinkedGenerator *>(entry.data());
        const TQDObject *circuit = link ? kerneltransfer::oFindOwnerOfType<TQDBasicCircuit>(link) : nullptr;
        auto *unit = link ? qobject_cast<TQDObject *>(link->GetoLink()) : nullptr;
        if (!circuit || !unit || !qobject_cast<const TQDBasicGU *>(unit))
            continue;
        // A deleted circuit is kept for its undoing with its links: it supplies nothing while it is out of
        // the kernel model.
        const std::string circuitId = circuit->strGetElementID().toStdString();
        if (!m_model->find(circuitId))
            continue;
        m_model->link(unit->strGetElementID().toStdString(), circuitId,
                      kernelvalue::toKernelPercent(link->GetnRate()));
    }

}

TKXCurrency TKernelBuilding::nGetPrimaryEnergy() const
{
    return m_model ? fromKernel(m_model->primaryEnergy().total.year) : TKXCurrency();
}

TKXCurrency TKernelBuilding::nGetFinalEnergy() const
{
    return m_model ? fromKernel(m_model->finalEnergy().total.year) : TKXCurrency();
}

TKXCurrency TKernelBuilding::nGetNetEnergy() const
{
    return m_model ? fromKernel(m_model->netEnergy().total.year) : TKXCurrency();
}

void TKernelBuilding::pReadSizes(const BuildingModel &model)
{
    auto *building = qobject_cast<TQDBuildingContainer *>(oGetModelObject());
    if (!building)
        return;
    using namespace din18599;
    building->pSetKernelSizes(fromKernel(model.number(buildingkey::netFloorArea)), fromKernel(model.enev().areas.sum),
                              fromKernel(model.number(buildingkey::grossVolume)),
                              fromKernel(model.number(buildingkey::netVolume)));
}

void TKernelBuilding::pReadKernelValues()
{
    TKernelObject::pReadKernelValues();
    if (!m_model)
        return;
    pReadSizes(*m_model);
    auto *building = qobject_cast<TQDBuilding *>(oGetModelObject());
    if (TQDResultObject *summary = building ? building->oGetSummary() : nullptr) {
        summary->SetnPrimaryEnergy(nGetPrimaryEnergy());
        summary->SetnFinalEnergy(nGetFinalEnergy());
        summary->SetnNetEnergy(nGetNetEnergy());
    }
}

void TKernelBuilding::pReadResults()
{
    TKernelObject::pReadResults();
    if (m_model && oGetDomainObject())
        pReadEnergyResults(*m_model, false);
}

void TKernelBuilding::pReadEnergyResults(const BuildingModel &model, bool everyCarrier)
{
    TQDObject *object = oGetDomainObject();
    TKernelFactory::ReadEnergySourceResults(holderChild<TQDNetEnergy>(object), model.netEnergy(), true);
    const din18599::EnergyResult &final = model.finalEnergy();
    TKernelFactory::ReadEnergySourceResults(holderChild<TQDFinalEnergy>(object), final.total, final.uses,
                                            &final.fractions, false);
    TKernelFactory::ReadEnergySourceResults(holderChild<TQDPrimaryEnergy>(object), model.primaryEnergy(), false);

    auto *carriers = holderChild<TQDEnergySourcesResult>(object);
    if (!carriers)
        return;
    carriers->pClear();
    const TKernelFactory *factory = oGetFactory();
    const ProjectContext *project = factory ? factory->oGetProject() : nullptr;
    // The sources of the project's current building, the one calculated.
    const ProjectEnergySources *energy = ProjectEnergySources::of(project ? project->oGetCurrentBuilding() : nullptr);
    const TKXEnergySources *sources = energy ? energy->oGetEnergySources() : nullptr;
    for (const din18599::CarrierEnergy &carrier : final.carriers) {
        const QString id = QString::fromStdString(carrier.energySourceId);
        if (id.isEmpty() || carrier.total.year == 0.0)
            continue;
        TQDYearResult *entry = nullptr;
        if (everyCarrier) {
            entry = TQDYearResult::Create<TQDEnergySourceResult>(carrierText(id, object->oGetLanguage()), 0);
        } else {
            const TKXEnergySource *source = sources ? sources->oGetEnergySourceByKernelID(id) : nullptr;
            if (!source)
                continue;
            entry = TQDYearResult::Create<TQDEnergySourceResult>(source->GetaName(), source->iGetCategoryColor());
        }
        entry->pSetLanguage(object->oGetLanguage());
        carriers->pAddChild(entry);
        TKernelFactory::ReadEnergySourceResults(entry, carrier.total, carrier.uses, nullptr, false);
    }
}

void TKernelBuilding::pDone()
{
    if (m_model)
        m_model->release();
    m_model.reset();
    TKernelObject::pDone();
}

TKernelRefBuilding::TKernelRefBuilding(TKXBusinessObject *modelObject, QObject *owner)
    : TKernelBuilding(modelObject, owner)
{
}

void TKernelRefBuilding::pSetModel(std::unique_ptr<din18599::BuildingModel> model)
{
    if (m_model)
        m_model->release();
    m_model = std::move(model);
}

void TKernelRefBuilding::pReadKernelValues()
{
    if (m_model)
        pReadSizes(*m_model);
}

void TKernelRefBuilding::pReadResults()
{
    auto *reference = qobject_cast<TQDRefBuilding *>(oGetModelObject());
    if (!m_model || !reference)
        return;
    pReadEnergyResults(*m_model, true);
    const din18599::BuildingEnevResult &enev = m_model->enev();
    readEnEV(holderChild<TQDEnEVResultsQPMax>(reference), enev.maximum);
    readEnEV(holderChild<TQDEnEVResultsQPExists>(reference), enev.existing);
    if (TQDEnEVResult *result = reference->GetoEnEVResults()) {
        pReadQPResults(result->GetoQPExist(), &enev.existing);
        pReadQPResults(result->GetoQPMax(), &enev.maximum);
        setResult(result->GetoVe(), enev.grossVolume);
        setResult(result->GetoANGF(), enev.netFloorArea);
        if (TQDEnEVAResults *a = result->GetoA()) {
            setResult(a->GetoValue(), enev.areas.sum);
            setResult(a->GetoA_D(), enev.areas.outside);
            setResult(a->GetoA_iu(), enev.areas.unheated);
            setResult(a->GetoA_s(), enev.areas.ground);
        }
        pReadHTResults(result->GetoHTLower19(), &enev.below19);
        pReadHTResults(result->GetoHTEqualOrGreater19(), &enev.from19);
    }
}

void TKernelRefBuilding::pReadHTResults(TQDEnEVHTResults *target, const din18599::TransmissionResult *kernel)
{
    if (!target || !kernel)
        return;
    if (TQDEnEVfAWResults *fa = target->Getofa()) {
        setResult(fa->GetoValue(), kernel->windowShare);
        setResult(fa->GetoA_AW(), kernel->opaqueOutsideArea);
        setResult(fa->GetoA_W(), kernel->windowArea);
    }
    setResult(target->GetoHT_Specific_Max(), kernel->maximum);
    setResult(target->GetoHT_Specific_Exist(), kernel->existing);
    if (TQDEnEVHT_DetailResults *ht = target->GetoHT()) {
        setResult(ht->GetoValue(), kernel->detail.sum);
        setResult(ht->GetoH_T_D(), kernel->detail.outside);
        setResult(ht->GetoF_X_H_T_iu(), kernel->detail.unheatedWithFx);
        setResult(ht->GetoF_X_H_T_s(), kernel->detail.groundWithFx);
    }
    setResult(target->GetoVe(), kernel->grossVolume);
    setResult(target->GetoANGF(), kernel->netFloorArea);
    setResult(target->GetoAVe(), kernel->areaToVolume);
    if (TQDEnEVAResults *a = target->GetoA()) {
        setResult(a->GetoValue(), kernel->areas.sum);
        setResult(a->GetoA_D(), kernel->areas.outside);
        setResult(a->GetoA_iu(), kernel->areas.unheated);
        setResult(a->GetoA_s(), kernel->areas.ground);
    }
    if (TQDEnEVMeanUResults *u = target->GetoMeanU()) {
        using din18599::MeanURow;
        const auto row = [kernel](MeanURow r) -> const din18599::MeanUValue & {
            return kernel->meanU[static_cast<std::size_t>(r)];
        };
        setResult(u->GetoOpaqueExist(), row(MeanURow::Opaque).existing);
        setResult(u->GetoOpaqueMax(), row(MeanURow::Opaque).maximum);
        setResult(u->GetoTransparentExist(), row(MeanURow::Transparent).existing);
        setResult(u->GetoTransparentMax(), row(MeanURow::Transparent).maximum);
        setResult(u->GetoCurtainWallExist(), row(MeanURow::CurtainWall).existing);
        setResult(u->GetoCurtainWallMax(), row(MeanURow::CurtainWall).maximum);
        setResult(u->GetoRoofLightExist(), row(MeanURow::RoofLight).existing);
        setResult(u->GetoRoofLightMax(), row(MeanURow::RoofLight).maximum);
    }
}

#include "moc_TKernelBuilding.cpp"
