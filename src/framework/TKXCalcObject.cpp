#include "TKXCalcObject.h"

#include "EKXException.h"

#include "TKXBusinessObject.h"

TKXCalcObject::TKXCalcObject(TKXBusinessObject *modelObject, QObject *owner)
    : TKXObject(owner), m_modelObject(modelObject)
{
}

void TKXCalcObject::OnNotify(TKXObject *sender, quint8 code)
{
    TKXObject::OnNotify(sender, code);
    pTransferData();
}

TKXKernelFactory::TKXKernelFactory(QObject *owner) : TKXObject(owner) {}

void TKXKernelFactory::pClearKernelObjects()
{
    const auto objects = m_kernelObjects;
    m_kernelObjects.clear();
    for (TKXCalcObject *object : objects) {
        try {
            kxFree(object);
        } catch (...) {
            logSwallowedError("TKXKernelFactory::pClearKernelObjects");
        }
    }
    m_secondList.clear();
}

void TKXKernelFactory::pDone()
{
    TKXObject::pDone();
    // The lists do not own their entries: the kernel factory frees them through pClearKernelObjects.
    m_kernelObjects.clear();
    m_secondList.clear();
}

#include "moc_TKXCalcObject.cpp"
