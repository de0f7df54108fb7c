#pragma once

#include "TKXObject.h"

#include <QPointer>

class TKXBusinessObject;

// Passes one model object's data to a calculation and reads results back: the base of the kernel's
// transfer objects. Every notification of the model object pushes its values again.
class TKXCalcObject : public TKXObject
{
    Q_OBJECT
public:
    explicit TKXCalcObject(TKXBusinessObject *modelObject, QObject *owner = nullptr);

    TKXBusinessObject *oGetModelObject() const { return m_modelObject.data(); }

    virtual void pAfterCalculation() {}
    virtual void pTransferData() {}
    virtual bool bCanCalculate() = 0;

    void OnNotify(TKXObject *sender, quint8 code) override;

private:
    QPointer<TKXBusinessObject> m_modelObject;
};

// Base of the factory that owns the transfer objects: the list of every transfer object it made (freed by
// pClearKernelObjects, never by tear-down) and a second list the kernel factory uses.
class TKXKernelFactory : public TKXObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXKernelFactory(QObject *owner = nullptr);

    QList<TKXCalcObject *> &kernelObjects() { return m_kernelObjects; }
    QList<TKXCalcObject *> &secondList() { return m_secondList; }

    // Frees every transfer object it made; one that fails to go does not stop the others.
    virtual void pClearKernelObjects();

protected:
    void pDone() override;

private:
    QList<TKXCalcObject *> m_kernelObjects;
    QList<TKXCalcObject *> m_secondList;
};
