#pragma once

#include "ElementKind.h"
#include "TKernelObject.h"
#include "TKernelOwnedElement.h"

#include <string>

class TQDGeneratorHeat;

// A heat generator: a generator of its unit's kernel element, usually paired with a building-level generator
// component of the same identifier. The generation type decides the kind and the values. A DHW generator
// linked to a combined heating generator may share that generator's element instead of making its own.
class TKernelGeneratorHeat : public TKernelObject
{
    Q_OBJECT
public:
    using TKernelObject::TKernelObject;

    TQDGeneratorHeat *oGetGenerator() const;
    // The unit element the generator lives in; nil without unit or element.
    din18599::KernelElement *oGetUnitElement() const;
    // The generator element held (own or shared); nil while there is none.
    din18599::KernelElement *oGetKernelElement() const override;
    // The generator's component; nil when the kind has none.
    din18599::KernelElement *oGetComponent() const;
    // The generator shares another generator's element.
    bool bIsShared() const;
    int iGenerationType() const;

    void pCreateKernelObject() override;
    void pTransferData() override;
    void pReadKernelValues() override;
    void pRemoveFromKernel() override;
    // Drops the held generator and its component and makes them anew for the current generation type.
    void pRecreateGenerator() override;

protected:
    // Makes the generator (and component) for the generation type in the unit; the base knows the types
    // every unit has, the subclasses add their own.
    virtual void pCreateGenerator(din18599::KernelElement &unit);
    virtual void pTransferTypeValues(int type);
    // Component and unit child of the kinds; the child names its component.
    void pMake(din18599::KernelElement &unit, din18599::ElementKind childKind,
               din18599::ElementKind componentKind = din18599::ElementKind::Count);
    // The combined heating generator's element becomes this generator's.
    void pShareCombined();
    bool bInDHWUnit() const;
    void pDropHeld();

    std::string m_generatorID;
};

class TKernelGeneratorHeating : public TKernelGeneratorHeat
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelGeneratorHeating(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelGeneratorHeat(modelObject, owner) {}

    void pReadKernelValues() override;

protected:
    void pCreateGenerator(din18599::KernelElement &unit) override;
    void pTransferTypeValues(int type) override;
};

class TKernelGeneratorDHW : public TKernelGeneratorHeat
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelGeneratorDHW(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelGeneratorHeat(modelObject, owner) {}
    void pTransferData() override;
    void pReadKernelValues() override;

protected:
    void pCreateGenerator(din18599::KernelElement &unit) override;
    void pTransferTypeValues(int type) override;
};

using TKernelChillerElement = TKernelOwnedElement<TKernelObject, OwnedShape::Paired, din18599::ElementKind::Chiller>;
using TKernelStorageElement = TKernelOwnedElement<TKernelObject, OwnedShape::Paired, din18599::ElementKind::Storage>;

// A chiller of a cooling unit, with its building-level component.
class TKernelGeneratorCooling : public TKernelChillerElement
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelGeneratorCooling(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelChillerElement(modelObject, owner) {}

    din18599::KernelElement *oGetOwnerElement() const override;
    void pTransferData() override;
};

// A storage of a heating or DHW unit, with its building-level component.
class TKernelStorage : public TKernelStorageElement
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKernelStorage(TKXBusinessObject *modelObject, QObject *owner = nullptr)
        : TKernelStorageElement(modelObject, owner) {}

    din18599::KernelElement *oGetOwnerElement() const override;
    void pTransferData() override;
    void pReadKernelValues() override;
};
