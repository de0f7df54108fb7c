#pragma once

#include "KXProperty.h"
#include "TQDObject.h"

#include <QHash>

// The building-wide part of a building: its calculation flag, the objects waiting to be transferred to the
// kernel and the GUID dictionaries through which the parts of a building find each other. Only what the
// domain base and the building parts use so far.
class TQDBuildingContainer : public TQDObject
{
    Q_OBJECT
    KX_PROPERTY(bool, bApplyIfPossibleSimplifiedCalculationForNRBuilding)
public:
    Q_INVOKABLE explicit TQDBuildingContainer(QObject *owner = nullptr);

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

    bool GetbCalculate() const { return m_bCalculate; }
    void SetbCalculate(bool value) { m_bCalculate = value; }

    // Objects whose values go to the kernel before the next calculation; each once, in order.
    void pAddPending(TQDObject *object);
    void pRemovePending(TQDObject *object);
    QList<TQDObject *> pendingObjects() const;

private:
    QHash<QString, QPointer<TQDObject>> m_guids[5];
    QList<QPointer<TQDObject>> m_pending;
    bool m_bCalculate = false;
};
