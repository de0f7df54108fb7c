#pragma once

#include "KXProperty.h"
#include "TQDObject.h"

class TQDBuilding;
class TQDEventhandling;

// One variant of a project: its building and its message list. Only what the domain base and the message
// list use so far.
class TQDVariant : public TQDObject
{
    Q_OBJECT
    // A change is passed on to every domain child (their pages show other fields in certification mode).
    KX_PROPERTY_SETTER(bool, bCertificationMode)
public:
    Q_INVOKABLE explicit TQDVariant(QObject *owner = nullptr);

    TQDVariant *oGetVariant() const override { return const_cast<TQDVariant *>(this); }
    TQDBuilding *oGetBuilding() const;
    TQDEventhandling *oGetEventhandling() const;
    bool bIsCurrent() const;

    void pAddEvent(quint8 kind, const QString &header, const QString &message, const QString &code,
                   const QString &objectName, TQDObject *object);
    // A kernel message about the element with this identifier; the number is not used.
    void RouteKernelMessage(quint8 kind, const QString &header, const QString &message, const QString &code,
                            const QString &objectName, const QString &elementID, int number);

protected:
    void pAfterCreate() override;
};
