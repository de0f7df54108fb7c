#include "TKernelFactory.h"

#include "BuildingModel.h"
#include "Calculator.h"
#include "EKXException.h"
#include "GroundModule.h"
#include "KernelError.h"
#include "ReferenceModule.h"
#include "Serialiser.h"
#include "TEventHandler.h"
#include "TKernelBuilding.h"
#include "TKernelObject.h"
#include "TKernelZone.h"
#include "TQDBuilding.h"
#include "TQDLanguage.h"
#include "TQDObjectFactory.h"
#include "TQDRefBuilding.h"
#include "TQDVariant.h"
#include "enums/KXEnumClassesBuilding.h"

#include <QDir>

#include <algorithm>

const QString TKernelFactory::kNoKernel = QStringLiteral("Es wurde kein Rechenkern gefunden.");
const QString TKernelFactory::kWrongVersion = QStringLiteral("Es wurde ein Rechenkern mit der falschen Version gefunden.");
const QString TKernelFactory::kNoEventHandler = QStringLiteral("Eventhandler konnte nicht erzeugt werden!");
const QString TKernelFactory::kKernelNotInitialised = QStringLiteral("Kern konnte nicht initialisiert werden!");
const QString TKernelFactory::kReferenceNotInitialised = QStringLiteral("EnEV konnte nicht initialisiert werden!");
const QString TKernelFactory::kGroundNotInitialised = QStringLiteral("DIN 13370 konnte nicht initialisiert werden!");

TKernelFactory::TKernelFactory(QObject *owner) : TKXKernelFactory(owner) {}

TKernelFactory::~TKernelFactory() = default;

TKernelFactory *TKernelFactory::Create(const QString &dataFolder, TQDObjectFactory *context)
{
    auto *factory = kxCreate<TKernelFactory>();
    try {
        factory->pSetProject(context);
        factory->pStart(dataFolder);
    } catch (...) {
        // A half-started factory is torn down before the failure goes on to the caller.
        kxFree(factory);
        throw;
    }
    return factory;
}

ProjectContext *TKernelFactory::oGetProject() const
{
    return m_context.data();
}

bool TKernelFactory::bIsAcceptedVersion(const QString &versionText)
{
    return versionText.contains(QLatin1String("2.1.11"));
}

void TKernelFactory::pStart(const QString &dataFolder)
{
    try {
        m_calculator = std::make_unique<din18599::Calculator>();
    } catch (const std::exception &) {
        throw ENoKernel(kNoKernel, this, QStringLiteral("TKernelFactory.Create"));
    }
    if (!bIsAcceptedVersion(QString::fromStdString(m_calculator->version())))
        throw EWrongKernelVersion(kWrongVersion, this, QStringLiteral("TKernelFactory.Create"));
    try {
        m_eventHandler = std::make_unique<TEventHandler>(m_context.data());
        m_cookie = m_eventHandler->connectTo(m_calculator->events());
    } catch (const std::exception &) {
        throw ENoKernel(kNoEventHandler, this, QStringLiteral("TKernelFactory.Create"));
    }
    // The kernel's data are not secret: it is started without a password.
    try {
        if (dataFolder.isEmpty())
            throw din18599::KernelError("no data folder");
        m_calculator->init(QDir(dataFolder).filesystemAbsolutePath());
    } catch (const std::exception &error) {
        qWarning("kernel start: %s", error.what());
        throw ENoKernel(kKernelNotInitialised, this, QStringLiteral("TKernelFactory.Create"));
    }
    try {
        m_reference = std::make_unique<din18599::ReferenceModule>();
        m_reference->init(*m_calculator);
    } catch (const std::exception &) {
        throw ENoKernel(kReferenceNotInitialised, this, QStringLiteral("TKernelFactory.Create"));
    }
    try {
        m_ground = std::make_unique<din18599::GroundModule>();
    } catch (const std::exception &) {
        throw ENoKernel(kGroundNotInitialised, this, QStringLiteral("TKernelFactory.Create"));
    }
}

void TKernelFactory::pSetProject(TQDObjectFactory *context)
{
    m_context = context;
    if (!context) {
        kxFree(m_months);
        m_months = nullptr;
        if (m_eventHandler)
            m_eventHandler->pSetProject(nullptr);
        return;
    }
    if (m_eventHandler)
        m_eventHandler->pSetProject(context);
    kxFree(m_months);
    m_months = nullptr;
    // The month names of the context's language key the monthly result lines.
    if (auto *language = qobject_cast<TQDLanguage *>(context->oGetLanguage())) {
        m_months = kxCreate<TQDMonths>();
        m_months->pSetLanguage(language);
    }
}

void TKernelFactory::pDone()
{
    if (m_eventHandler && m_calculator)
        m_calculator->events().disconnect(m_cookie);
    m_eventHandler.reset();
    m_cookie = 0;
    try {
        if (m_calculator)
            m_calculator->shutdown();
        m_reference.reset();
        m_ground.reset();
        m_calculator.reset();
    } catch (...) {
        // The shut-down must not stop the inherited tear-down; what failed is logged.
        logSwallowedError("TKernelFactory::pDone");
    }
    pFreeRemoved();
    kxFree(m_months);
    m_months = nullptr;
    TKXKernelFactory::pDone();
}

QString TKernelFactory::strGetKernelVersion() const
{
    return m_calculator ? QString::fromStdString(m_calculator->version()) : QString();
}

void TKernelFactory::pFreeRemoved()
{
    // The list of the base no longer holds them: each is freed once, here.
    const auto removed = m_removed;
    m_removed.clear();
    for (const QPointer<TKXCalcObject> &object : removed) {
        if (!object || kernelObjects().contains(object.data()))
            continue;
        try {
            kxFree(object.data());
        } catch (...) {
            logSwallowedError("TKernelFactory::pFreeRemoved");
        }
    }
}

void TKernelFactory::pClearKernelObjects()
{
    pFreeRemoved();
    TKXKernelFactory::pClearKernelObjects();
    m_refBuildingModel = nullptr;
    if (m_calculator)
        m_calculator->reset();
}

void TKernelFactory::CreateKernelObject(TKXBusinessObject *object)
{
    oCreateKernelObject(object);
}

void TKernelFactory::pRemoveKernelObject(TKXCalcObject *object)
{
    // Taking it out of the list alone would leave it to nobody: it waits among the removed until the project
    // closes.
    if (object && kernelObjects().removeAll(object) > 0)
        m_removed.append(object);
}

TKernelBuilding *TKernelFactory::oKernelBuildingOf(TKXBusinessObject *building) const
{
    auto *domain = qobject_cast<TQDObject *>(building);
    return domain ? dynamic_cast<TKernelBuilding *>(domain->oGetKernelObject()) : nullptr;
}

din18599::BuildingModel *TKernelFactory::oGetKernelBuilding() const
{
    TQDBuilding *building = m_context ? m_context->oGetCurrentBuilding() : nullptr;
    TKernelBuilding *kernel = oKernelBuildingOf(building);
    return kernel ? kernel->oGetModel() : nullptr;
}

void TKernelFactory::CalculateBuilding(TKXBusinessObject *buildingObject)
{
    auto *building = qobject_cast<TQDBuildingContainer *>(buildingObject);
    auto *role = dynamic_cast<BuildingRole *>(buildingObject);
    if (!building || !role)
        return;
    if (!m_calculator)
        throw din18599::KernelError(kNoKernel.toStdString());
    m_runRecord.clear();
    // The kernel's messages of this run belong to the building's variant, also when another one is current.
    struct CalculatedVariant
    {
        TEventHandler *handler;
        ~CalculatedVariant()
        {
            if (handler)
                handler->pSetCalculatedVariant(nullptr);
        }
    } calculatedVariant{m_eventHandler.get()};
    if (m_eventHandler)
        m_eventHandler->pSetCalculatedVariant(building->oGetVariant());

    // 1. The building and whatever waits for transfer reach the kernel.
    building->pTransferToKernel(TQDBuilding::kTransferForCalculation);
    TKernelBuilding *kernelBuilding = oKernelBuildingOf(building);
    din18599::BuildingModel *model = kernelBuilding ? kernelBuilding->oGetModel() : nullptr;
    if (!model)
        throw din18599::KernelError("the building has no kernel model");

    // 2. Results of the last run go, and so does the reference model made with them.
    model->clearResults();
    m_refBuildingModel = nullptr;
    m_runRecord.append(QStringLiteral("clearResults"));

    // 3. Ground and unheated-space factors, with the variant's procedure.
    const bool certification = building->bIsCertificationMode();
    if (m_ground) {
        m_ground->run(*model, certification);
        m_runRecord.append(QStringLiteral("ground %1").arg(certification ? 1 : 0));
    }

    // 4. The first calculation.
    m_calculator->calculate(*model);
    m_runRecord.append(QStringLiteral("calculate"));

    // 5. The reference building, made from the calculated building.
    auto *concrete = qobject_cast<TQDBuilding *>(building);
    TQDRefBuilding *refBuilding = concrete ? concrete->oGetRefBuilding() : nullptr;
    auto *kernelRef = refBuilding ? dynamic_cast<TKernelRefBuilding *>(refBuilding->oGetKernelObject()) : nullptr;
    if (kernelRef) {
        std::unique_ptr<din18599::BuildingModel> reference =
            m_referenceStep ? m_referenceStep(*model) : m_reference->make(*model);
        kernelRef->pSetModel(std::move(reference));
        const int status = m_calculator->events().refStepStatus();
        m_runRecord.append(QStringLiteral("reference %1").arg(status));
        if (status == 0) {
            m_refBuildingModel = kernelRef->oGetModel();
            kernelRef->pReadKernelValues();
            kernelRef->pReadResults();
            m_runRecord.append(QStringLiteral("read reference"));
            kernelBuilding->pReadKernelValues();
            kernelBuilding->pReadResults();
            m_runRecord.append(QStringLiteral("read building"));
            // Consulting mode calculates again on what the reference step left in the model.
            if (!certification) {
                m_calculator->calculate(*model);
                m_runRecord.append(QStringLiteral("calculate"));
            }
        }
    } else {
        // 6. Without a reference building the second pass is always run.
        m_calculator->calculate(*model);
        m_runRecord.append(QStringLiteral("calculate"));
    }

    // 7. Building sums and geometry read-back.
    m_calculator->finish(*model);
    m_runRecord.append(QStringLiteral("finish"));

    // 8. Every transfer object of the building's variant reads, in the order it was made, the zones first:
    // a zone empties its transmission lists, which its construction elements then fill, and the elements'
    // transfer objects may well be older than their zone's (as in a project read from a file).
    TQDVariant *variant = building->oGetVariant();
    QList<TKXCalcObject *> objects = kernelObjects();
    std::stable_partition(objects.begin(), objects.end(),
                          [](TKXCalcObject *object) { return qobject_cast<TKernelZone *>(object) != nullptr; });
    for (TKXCalcObject *calcObject : objects) {
        auto *kernelObject = qobject_cast<TKernelObject *>(calcObject);
        if (!kernelObject || qobject_cast<TKernelRefBuilding *>(kernelObject) || !kernelObjects().contains(calcObject))
            continue;
        TQDObject *domain = kernelObject->oGetDomainObject();
        if (!domain || domain->oGetVariant() != variant)
            continue;
        kernelObject->pReadKernelValues();
        kernelObject->pReadResults();
    }
    m_runRecord.append(QStringLiteral("read objects"));

    // 9. to 11. The iteration record of the building, and that of the reference building's own run.
    role->SetbCalculate(false);
    pReadIterations(building->GetoBuildingResults(), model->iterations());
    if (m_refBuildingModel && refBuilding)
        pReadIterations(refBuilding->GetoBuildingResults(), m_refBuildingModel->iterations());
    m_bLastRunValid = model->flag(din18599::buildingkey::calculationValid, true);
    m_bCalculated = true;
}

void TKernelFactory::pReadIterations(TQDBuildingResult *result, const din18599::BuildingIterationResult &iterations)
{
    if (!result)
        return;
    result->SetiNumberOfIterations(iterations.iterations);
    const auto array = [](const std::vector<double> &values) {
        KernelFloatArray a;
        for (double v : values)
            a.values.append(float(v));
        return a;
    };
    const KernelFloatArray heating = array(iterations.heatingNeed);
    const KernelFloatArray heatingStepwise = array(iterations.heatingNeedStepwise);
    const KernelFloatArray cooling = array(iterations.coolingNeed);
    const KernelFloatArray coolingStepwise = array(iterations.coolingNeedStepwise);
    result->pSetQ_h_b(&heating);
    result->pSetQ_h_bStepwise(&heatingStepwise);
    result->pSetQ_c_b(&cooling);
    result->pSetQ_c_bStepwise(&coolingStepwise);
}

void TKernelFactory::ExportKernelModel(const QString &basePath)
{
    din18599::BuildingModel *model = oGetKernelBuilding();
    if (!model)
        return;
    const din18599::Serialiser serialiser;
    const QString files[] = {basePath + QStringLiteral(".xml"), basePath + QStringLiteral(".soap"),
                             basePath + QStringLiteral("RefBuilding.xml")};
    bool written = serialiser.writeXml(QDir::current().absoluteFilePath(files[0]).toStdString(), *model);
    written = serialiser.writeSoap(QDir::current().absoluteFilePath(files[1]).toStdString(), *model) && written;
    // The reference building of the building written: the last run's may have been another variant's (the
    // views comparing variants calculate those a project just opened has not).
    const din18599::BuildingModel *reference = m_refBuildingModel;
    auto *building = qobject_cast<TQDBuilding *>(m_context ? m_context->oGetCurrentBuilding() : nullptr);
    TQDRefBuilding *refBuilding = building ? building->oGetRefBuilding() : nullptr;
    if (auto *kernelRef = refBuilding ? dynamic_cast<TKernelRefBuilding *>(refBuilding->oGetKernelObject()) : nullptr)
        reference = kernelRef->oGetModel();
    if (reference)
        written = serialiser.writeXml(QDir::current().absoluteFilePath(files[2]).toStdString(), *reference) && written;
    // A diagnostic file that could not be written must not pass for written.
    if (!written)
        throw din18599::KernelError("the kernel model could not be written to " + basePath.toStdString());
}

#include "moc_TKernelFactory.cpp"
