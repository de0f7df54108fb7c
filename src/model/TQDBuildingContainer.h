#pragma once

#include "KXProperty.h"
#include "TQDObject.h"

#include <QHash>

#include <array>
#include <utility>

#include "TQDBuildingResult.h"
class TQDKernelClimaticZones;
class TQDObjectResult;
class TKXBPConstruction;
class TKXBPSunProtection;
class TKXBPTransparentConstruction;
class TKXBPWindow;
class TQDYearResult;
class TQDZone;

// The building-wide settings of a building or a reference building (geometry defaults, climatic zone,
// ground, location, ages), the GUID dictionaries through which the parts of a building find each other,
// the sizes read back from the kernel and the calculation flag.
class TQDBuildingContainer : public TQDObject
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TKXCurrency, nA_NGF)
    KX_PROPERTY_READONLY(TKXCurrency, nA)
    KX_PROPERTY_READONLY(TKXCurrency, nV_e)
    KX_PROPERTY_READONLY(TKXCurrency, nV)
    // The basis of the primary-energy factors: in certificate mode the first basis (non-renewable part) is
    // the one shown and calculated with; the basis chosen for consulting mode stays stored.
    Q_PROPERTY(quint16 eTypeOfPrimaryEnergyFactor READ GeteTypeOfPrimaryEnergyFactor WRITE SeteTypeOfPrimaryEnergyFactor)
    // The size of the building; a change is handed on to what follows it (OnSizeChanged).
    KX_PROPERTY_SETTER_DEFAULT(quint16, in_G, 1)   // 0 storeys make no building: 0 stores 1
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nh_g, TKXCurrency(3.0))
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nL, TKXCurrency())
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nB, TKXCurrency())
    KX_PROPERTY_DEFAULT(QString, aClimaticZoneID, QStringLiteral("c_RefClimate_Dtl"))
    KX_PROPERTY(bool, bWohnbau)
    // Follows eBuildingType; a stored line is accepted and kept out of the value (documents carry it).
    Q_PROPERTY(bool bUseValuesForNewBuilding READ GetbUseValuesForNewBuilding WRITE SetbUseValuesForNewBuilding)
    KX_PROPERTY_DEFAULT(bool, bDataFromProcessor, true)
    // Outside ordinal 3 (values given by the user) a change copies the ground type's values.
    KX_PROPERTY_SETTER_DEFAULT(qint32, eGroundType, 1)
    // The ground and location values read the enumeration's value unless their ordinal is 3, so the
    // getters are derived while the setters store and report as usual.
    Q_PROPERTY(TKXCurrency nLambda READ GetnLambda WRITE SetnLambda)
    Q_PROPERTY(TKXCurrency nRhoc READ GetnRhoc WRITE SetnRhoc)
    KX_PROPERTY_DEFAULT(TKXCurrency, nV2, TKXCurrency(4.0))
    KX_PROPERTY_SETTER_DEFAULT(qint32, eLocation, 1)
    Q_PROPERTY(TKXCurrency nf_w READ Getnf_w WRITE Setnf_w)
    KX_PROPERTY(quint16, iBuildingAge)
    KX_PROPERTY(quint16, iGeneratorAge)
    // The consultant's confirmation that the summer heat protection was checked: an input like any other,
    // though no value of the calculation (its setter says how).
    Q_PROPERTY(bool bSummerlyHeatProtection READ GetbSummerlyHeatProtection WRITE SetbSummerlyHeatProtection)
    KX_PROPERTY(quint16, eBuildingType)
    KX_PROPERTY_READONLY(TQDBuildingResult *, oBuildingResults)
public:
    Q_INVOKABLE explicit TQDBuildingContainer(QObject *owner = nullptr);
    ~TQDBuildingContainer() override;

    bool GetbUseValuesForNewBuilding() const { return m_eBuildingType == 0; }
    // Kept only as read, for the upgrade of documents that stored the flag instead of the type.
    void SetbUseValuesForNewBuilding(bool value) { m_readUseValuesForNewBuilding = value ? 1 : 0; }
    // The flag as the document stored it: 1 or 0; -1 when it stored none.
    int iReadUseValuesForNewBuilding() const { return m_readUseValuesForNewBuilding; }
    quint16 GeteTypeOfPrimaryEnergyFactor() const;
    void SeteTypeOfPrimaryEnergyFactor(const quint16 &value) { pSetValue(m_eTypeOfPrimaryEnergyFactor, value); }
    // The basis as stored, whatever the mode.
    quint16 iStoredTypeOfPrimaryEnergyFactor() const { return m_eTypeOfPrimaryEnergyFactor; }
    TKXCurrency GetnLambda() const;
    void SetnLambda(const TKXCurrency &value) { pSetValue(m_nLambda, value); }
    TKXCurrency GetnRhoc() const;
    void SetnRhoc(const TKXCurrency &value) { pSetValue(m_nRhoc, value); }
    TKXCurrency Getnf_w() const;
    void Setnf_w(const TKXCurrency &value) { pSetValue(m_nf_w, value); }
    bool GetbSummerlyHeatProtection() const { return m_bSummerlyHeatProtection; }
    void SetbSummerlyHeatProtection(bool value);

    // The dictionaries; the project context fills and empties them.
    enum class GuidKind { Zone, Domain, GenerationUnit, Circuit, Generator };
    void pRegisterGUID(GuidKind kind, const QString &guid, TQDObject *object);
    void pUnregisterGUID(GuidKind kind, const QString &guid);
    // Nil for an empty or unknown GUID.
    TQDObject *oGetByGUID(GuidKind kind, const QString &guid) const;
    TQDObject *oGetZoneByGUID(const QString &guid) const { return oGetByGUID(GuidKind::Zone, guid); }
    TQDObject *oGetDomainByGUID(const QString &guid) const { return oGetByGUID(GuidKind::Domain, guid); }
    TQDObject *oGetGenerationUnitByGUID(const QString &guid) const { return oGetByGUID(GuidKind::GenerationUnit, guid); }
    TQDObject *oGetCircuitByGUID(const QString &guid) const { return oGetByGUID(GuidKind::Circuit, guid); }
    TQDObject *oGetGeneratorByGUID(const QString &guid) const { return oGetByGUID(GuidKind::Generator, guid); }
    // The live objects of a dictionary, in no particular order.
    QList<TQDObject *> objectsOf(GuidKind kind) const;
    // The years of construction of the building's heat generators and of its air-handling units: the year
    // when all are of one year, else the earliest, "-" and the latest; empty when there are none.
    QString strGetGeneratorAges() const;
    QString strGetAirHandlingUnitAges() const;

    bool GetbCalculate() const { return m_bCalculate; }
    void SetbCalculate(bool value) { m_bCalculate = value; }

    // Net floor area, envelope area, gross and net volume as the kernel returned them.
    void pSetKernelSizes(TKXCurrency netFloorArea, TKXCurrency envelopeArea, TKXCurrency grossVolume,
                         TKXCurrency netVolume);
    // The kernel returned a net floor area and no zone's area or volume changed since.
    bool bKernelSizesCurrent() const;

    // Length, width, storey height and storeys of the building.
    struct Size
    {
        TKXCurrency length, width, storeyHeight;
        qint32 storeys = 1;
    };
    Size size() const { return {m_nL, m_nB, m_nh_g, m_in_G}; }

    // Net floor area and gross volume of the EnEV comparison; 0 on the plain container.
    virtual TKXCurrency nGetANGF() const { return TKXCurrency(); }
    virtual TKXCurrency nGetVe() const { return TKXCurrency(); }

    // Objects whose values go to the kernel before the next calculation: each once, in the order they
    // changed. Loading a project reports a change for every value read, so membership is a hash look-up;
    // a removed entry is only forgotten by the hash and skipped when the queue reaches it.
    void pAddPending(TQDObject *object);
    void pRemovePending(TQDObject *object);
    bool bIsPending(TQDObject *object) const { return object && m_pendingSet.contains(object); }
    // Takes the next live entry off the queue; nil when the queue is empty.
    TQDObject *oTakePending();
    QList<TQDObject *> pendingObjects() const;

    // The year result of exactly the class R of the building's result holder (TQDNetEnergy, TQDFinalEnergy,
    // TQDPrimaryEnergy, TQDEnergySourcesResult); nil before a calculation.
    template <class R> R *yearResult() { return static_cast<R *>(oGetYearResultOf(&R::staticMetaObject)); }
    TQDYearResult *oGetYearResultOf(const QMetaObject *resultClass);
    // The same by the class's name, for a caller that holds only the name.
    TQDYearResult *oGetYearResultOfClass(const char *className);
    TQDKernelClimaticZones *oGetClimaticZones() const { return m_climaticZones; }
    // Shows the master data of the climatic zone aClimaticZoneID with the factory's climatic-zone page
    // ("TBAProje21ClimaticZone"), through a zone object made for this and freed afterwards, also when
    // the page raises. Nothing is shown while the factory has no such page.
    void pEditClimaticZone();

    // Project copies of catalogue objects (the collections are the building's children; nil when absent).
    TQDObject *oGetConstructionsDB() const;
    TQDObject *oGetWindowsDB() const;
    TQDObject *oGetSunProtectionsDB() const;
    TQDObject *oGetTransparentConstructionsDB() const;
    // The item of exactly the kind whose aGUID matches; the last match wins; nil when none.
    TKXBPConstruction *oFindProjectConstruction(const QString &guid) const;
    TKXBPWindow *oFindProjectWindow(const QString &guid) const;
    TKXBPSunProtection *oFindProjectSunProtection(const QString &guid) const;
    TKXBPTransparentConstruction *oFindProjectTransparentConstruction(const QString &guid) const;
    // The last project construction copied from the catalogue construction and equal to it in U-value,
    // density and every layer and sub-layer (material GUID, width, thickness, orientation); nil when none.
    TKXBPConstruction *oFindEqualConstruction(const TKXBPConstruction *catalogue) const;
    // A new project construction filled from the given one, with its own GUID and ID, named "Kopie von …".
    TKXBPConstruction *oCopyProjectConstruction(const TKXBPConstruction *source);
    // Open the catalogue's chooser and return the project copy of the chosen object (an equal existing
    // one for a construction, the copy of the same GUID for a window or sun protection); nil when nothing
    // was chosen or the building has no project context.
    TKXBPConstruction *oChooseConstructionFromCatalogue();
    TKXBPWindow *oChooseWindowFromCatalogue();
    TKXBPSunProtection *oChooseSunProtectionFromCatalogue();
    // Open the catalogue's editor on a project object (its factory is the catalogue factory meanwhile),
    // then enter it into its collection. An edited construction or transparent construction is handed to
    // the kernel again by every element that uses it, and the building counts as changed.
    void pEditProjectConstruction(TKXBPConstruction *construction);
    void pEditTransparentConstruction(TKXBPTransparentConstruction *construction);
    void pEditWindow(TKXBPWindow *window);
    void pEditSunProtection(TKXBPSunProtection *sunProtection);
    // Appends the object (with a new ID) unless an item of its GUID is there; saves the collection.
    void pAddToConstructionsDB(TKXDBObject *object);
    void pAddToWindowsDB(TKXDBObject *object);
    void pAddToSunProtectionsDB(TKXDBObject *object);
    void pAddToTransparentConstructionsDB(TKXDBObject *object);

    void pSaveToStrings(NameValueList &lines) const override;

protected:
    void pInit() override;
    void pDone() override;
    void OnLanguageSet() override;
    void OnFactorySet() override;
    // The size changed from the one given (nothing at this level).
    virtual void OnSizeChanged(const Size &before) { Q_UNUSED(before); }

private slots:
    void OnPendingDestroyed(QObject *object);

private:
    friend class TQDObject;
    // An object of the queue ends: it leaves the hash.
    void pForgetPending(TQDObject *object);
    void pTakeFromPending(TQDObject *object);
    bool bIsCurrentEntry(const std::pair<QPointer<TQDObject>, quint64> &entry) const;
    // The value summed over the building's zones.
    TKXCurrency nZoneSum(TKXCurrency (TQDZone::*value)() const) const;
    // One of the size's values set; a change is handed on (OnSizeChanged) with the size before it.
    template <class T, class V>
    void pSetSizeValue(T &field, V &&value)
    {
        const Size before = size();
        pSetValue(field, std::forward<V>(value));
        OnSizeChanged(before);
    }

    QHash<QString, QPointer<TQDObject>> m_guids[5];
    // The queue's entries carry a ticket; only the entry with the object's current ticket counts, so a
    // removed and queued-again object keeps its new place.
    QList<std::pair<QPointer<TQDObject>, quint64>> m_pending;
    QHash<const QObject *, quint64> m_pendingSet;
    quint64 m_nextTicket = 0;
    bool m_bCalculate = true;
    quint16 m_eTypeOfPrimaryEnergyFactor = 0;
    TKXCurrency m_nLambda;
    TKXCurrency m_nRhoc;
    TKXCurrency m_nf_w;
    bool m_bSummerlyHeatProtection = false;
    int m_readUseValuesForNewBuilding = -1;
    TKXCurrency m_kernelNGF;
    TKXCurrency m_kernelA;
    TKXCurrency m_kernelVe;
    TKXCurrency m_kernelV;
    std::array<TKXCurrency, 3> m_zonesAtKernel{};   // the zones' area, volume and gross volume then
    TQDBuildingResult *m_buildingResults = nullptr;
    QList<TQDObjectResult *> m_holderResults;
    TQDKernelClimaticZones *m_climaticZones = nullptr;
};
