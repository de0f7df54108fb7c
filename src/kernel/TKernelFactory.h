#pragma once

#include "EKXException.h"
#include "KernelResultLists.h"
#include "ProjectContextPointer.h"
#include "ProjectServices.h"
#include "TKXCalcObject.h"
#include "TKXCurrency.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class KXResultTranslations;
struct KernelFloatArray;
struct KernelTransfer;
class TQDBuildingResult;
class TQDEnergyFraction;
class TQDP2NetEnergyResult;
class TQDTransmissionResult;
class TQDYearResult;
class TEventHandler;
class TKernelBuilding;
class TKernelObject;
class TQDMonths;
class TQDObjectFactory;

namespace din18599 {
class BuildingModel;
class Calculator;
class GroundModule;
class KernelEventSource;
class ReferenceModule;
struct AuxiliaryEnergyParts;
struct BuildingIterationResult;
struct BalanceResult;
struct CoolingSupplyBlock;
struct DhwSupplyBlock;
struct EnergyFractions;
struct EnergyResult;
struct HeatingSupplyBlock;
struct MonthlyValues;
struct SupplyEnergyParts;
struct TransmissionSplit;
struct UseResults;
} // namespace din18599

// The one owner of the calculation kernel while the program runs: starts it on its data folder, makes a
// transfer object for every model object the kernel must know, runs the calculation of one building, reads
// the building-level results back, writes the kernel model for diagnosis and offers the result readers
// (TKernelFactoryReaders.cpp) to the transfer objects. The main window creates it once without a project;
// each opened project binds it.
class TKernelFactory : public TKXKernelFactory, public ProjectKernelFactory
{
    Q_OBJECT
public:
    // The six texts of a failed start.
    static const QString kNoKernel;
    static const QString kWrongVersion;
    static const QString kNoEventHandler;
    static const QString kKernelNotInitialised;
    static const QString kReferenceNotInitialised;
    static const QString kGroundNotInitialised;

    // The reference-building step of a run: makes the reference model and leaves its status on the
    // event source (0: made). The kernel's reference module unless replaced.
    using ReferenceStep =
        std::function<std::unique_ptr<din18599::BuildingModel>(const din18599::BuildingModel &building)>;

    explicit TKernelFactory(QObject *owner = nullptr);
    ~TKernelFactory() override;

    // Starts the kernel on its data folder; raises ENoKernel or EWrongKernelVersion (EKXException.h) with
    // one of the six texts; nothing of a failed start is left over.
    static TKernelFactory *Create(const QString &dataFolder, TQDObjectFactory *context = nullptr);
    // True for a version text that names the interface level the bridge speaks ("2.1.11" anywhere).
    static bool bIsAcceptedVersion(const QString &versionText);

    // ProjectKernelFactory.
    void pSetProject(TQDObjectFactory *context) override;
    void CreateKernelObject(TKXBusinessObject *object) override;
    void CalculateBuilding(TKXBusinessObject *building) override;
    void ExportKernelModel(const QString &basePath) override;
    bool bCalculated() const override { return m_bCalculated; }
    bool bLastRunValid() const override { return m_bLastRunValid; }
    QString strGetKernelVersion() const override;
    // Frees every transfer object, then lets the calculator forget its last run.
    void pClearKernelObjects() override;
    din18599::BuildingModel *oGetKernelBuilding() const override;

    // The transfer object of a model object by the bridge's pairs (nil for classes without one), attached,
    // listed, linked to a domain object and observing it.
    TKernelObject *oCreateKernelObject(TKXBusinessObject *object);
    // The pair that gives a model object its transfer object; nil for none.
    static const KernelTransfer *transferFor(const QObject *object);
    // The name of the transfer class a model object gets (for messages and tests); empty for none.
    static QString strTransferClassFor(const QObject *object);
    // Takes a transfer object out of the list; it is freed with the others when the project closes (its
    // model object may still hold it until then).
    void pRemoveKernelObject(TKXCalcObject *object);

    ProjectContext *oGetProject() const;
    TQDMonths *oGetMonths() const { return m_months; }
    din18599::Calculator *oGetCalculator() const { return m_calculator.get(); }
    din18599::BuildingModel *oGetRefBuildingModel() const { return m_refBuildingModel; }
    void SetReferenceStep(ReferenceStep step) { m_referenceStep = std::move(step); }
    // What the last run did, step by step ("calculate", "reference 0", ...): a record for diagnosis.
    const QStringList &runRecord() const { return m_runRecord; }

    // Result services for the transfer objects (TKernelFactoryReaders.cpp).
    static QString strGetResultCaption(const KXResultTranslations *record, const QString &entry,
                                       const QString &languageCode);
    QString strGetLanguageCode() const;
    const KXResultTranslations *oGetResultTranslations(const QString &group) const;
    QString strMonthText(int month) const;

    // Lines for display.
    void pAddMonthlyList(KernelResultLists &container, const QString &name, const din18599::MonthlyValues &values) const;
    void pAddArrayList(KernelResultLists &container, const QString &name, const KernelFloatArray &array) const;
    void pAddArrayLines(KernelResultList &list, const KernelFloatArray &array) const;
    void pAddEnergyLines(KernelResultList &list, const din18599::SupplyEnergyParts &parts, const QString &code) const;
    void pAddAuxiliaryLines(KernelResultList &list, const din18599::AuxiliaryEnergyParts &parts,
                            const QString &code) const;
    void pAddDHWResultList(KernelResultList &list, const din18599::DhwSupplyBlock &dhw, const QString &code) const;
    void pAddHeatingResultList(KernelResultLists &container, const din18599::HeatingSupplyBlock &heating,
                               const QString &code) const;
    void pAddCoolingResultList(KernelResultLists &container, const din18599::CoolingSupplyBlock &cooling) const;

    // Readers into the model's result objects; each raises the chart maxima as it goes.
    static void ReadEnergySourceResults(TQDYearResult *result, const din18599::EnergyResult &kernel, bool netEnergy);
    static void ReadEnergySourceResults(TQDYearResult *result, const din18599::MonthlyValues &total,
                                        const din18599::UseResults &uses, const din18599::EnergyFractions *fractions,
                                        bool netEnergy);
    static void pReadFraction(TQDEnergyFraction *fraction, const din18599::MonthlyValues &kernel);
    static void ReadYearResultArray(TQDYearResult *result, const KernelFloatArray &array);
    static TKXCurrency nGetArrayElement(const KernelFloatArray *array, int index);
    static void ReadTransmissionResults(TQDTransmissionResult *result, const din18599::TransmissionSplit &kernel);
    // A zone's heating or cooling balance on its days of use or of non-use (never both).
    static void ReadNetEnergyResults(TQDP2NetEnergyResult *result, const din18599::BalanceResult &kernel,
                                     bool usageDays, bool nonUsageDays);

protected:
    void pDone() override;

private:
    void pStart(const QString &dataFolder);
    void pFreeRemoved();
    TKernelBuilding *oKernelBuildingOf(TKXBusinessObject *building) const;
    // The iteration record of a run into a building result (count and the four series).
    static void pReadIterations(TQDBuildingResult *result, const din18599::BuildingIterationResult &iterations);

    std::unique_ptr<din18599::Calculator> m_calculator;
    std::unique_ptr<din18599::ReferenceModule> m_reference;
    std::unique_ptr<din18599::GroundModule> m_ground;
    std::unique_ptr<TEventHandler> m_eventHandler;
    int m_cookie = 0;
    ProjectContextPointer m_context;
    TQDMonths *m_months = nullptr;
    din18599::BuildingModel *m_refBuildingModel = nullptr;
    ReferenceStep m_referenceStep;
    QStringList m_runRecord;
    QList<QPointer<TKXCalcObject>> m_removed;
    bool m_bCalculated = false;
    bool m_bLastRunValid = true;
};
