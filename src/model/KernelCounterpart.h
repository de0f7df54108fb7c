#pragma once

#include <QString>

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
};
