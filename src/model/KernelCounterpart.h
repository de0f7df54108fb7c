#pragma once

#include <QString>
#include <QStringList>

// The calls a domain object makes on its counterpart in the calculation kernel. The transfer objects of the
// kernel bridge implement it; they are owned by the kernel factory, never by the model object.
class KernelCounterpart
{
public:
    virtual ~KernelCounterpart() = default;

    // Pushes the model object's values into the kernel.
    virtual void pTransferData() = 0;
    // Takes the element out of the kernel model.
    virtual void pRemoveFromKernel() = 0;
    // False while other kernel elements depend on this one (the model object must not be deleted then).
    virtual bool bCanCalculate() = 0;
    // Reads the kernel's results into the model object's result objects.
    virtual void pReadResults() = 0;
    // A circuit's counterpart: the generation unit with this element identifier no longer supplies it.
    virtual void pRemoveGenerationUnit(const QString &elementID) { }
    // A heating emission's counterpart: makes the kernel emission anew for the current emission and hall type.
    virtual void pCreateKernelEmission() {}
    // A heat generator's counterpart: makes the kernel generator anew for the current generation type.
    virtual void pRecreateGenerator() {}
};

class TKXCurrency;
class TQDObject;

// What a zone's counterpart answers after a run: its year values and the pair values the building model keeps
// for another object and this zone. A zone whose counterpart does not answer these reads 0.
class ZoneKernelReadOuts
{
public:
    virtual ~ZoneKernelReadOuts() = default;
    virtual TKXCurrency nGetNetEnergy() const = 0;
    virtual TKXCurrency nGetFinalEnergy() const = 0;
    virtual TKXCurrency nGetPrimaryEnergy() const = 0;
    virtual void pGetPairValues(const TQDObject *other, TKXCurrency &supplyFlow, TKXCurrency &exhaustFlow,
                                qint32 &sharedElements, qint32 &coveredDhw) const = 0;
    // The elements the last run related to the zone, as "identifier=value" lines; none by default.
    virtual void pReadResultArray(QStringList &lines) const { Q_UNUSED(lines) }
};
