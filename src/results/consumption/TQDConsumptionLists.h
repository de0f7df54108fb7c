#pragma once

#include "KXProperty.h"
#include "TQDObject.h"

// A zone of the building whose consumption differs markedly (only its name).
class TQDConsumptionSpecialZone : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDConsumptionSpecialZone(QObject *owner = nullptr);
};

class TQDConsumptionSpecialZones : public TQDConsumptionSpecialZone
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDConsumptionSpecialZones(QObject *owner = nullptr);
    void OnAddChild(QObject *sender) override;
};

// An upgrading advice of the certificate: the measure and the building or plant part it concerns.
class TQDConsumptionUpgradingAdvice : public TQDObject
{
    Q_OBJECT
    KX_PROPERTY(QString, aUpgradingAdvice)
    KX_PROPERTY(QString, aUpgradingPart)
    KX_PROPERTY(qint32, ePartOfBuilding)
    KX_PROPERTY(qint32, eStateOfUpgrading)
    KX_PROPERTY(bool, bIsUsedAutomatically)
public:
    Q_INVOKABLE explicit TQDConsumptionUpgradingAdvice(QObject *owner = nullptr);
};

class TQDConsumptionUpgradingAdvices : public TQDConsumptionUpgradingAdvice
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDConsumptionUpgradingAdvices(QObject *owner = nullptr);
    void OnAddChild(QObject *sender) override;
};

// Adds a child of the class below the list, named by the caption and its number ("Gebäudefläche 1"), and
// saves the list.
TKXBusinessObject *oAddNamedChild(TKXBusinessObject *list, const QMetaObject *meta, const QString &caption);
