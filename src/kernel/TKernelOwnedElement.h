#pragma once

#include "BuildingModel.h"
#include "ElementKind.h"
#include "KernelElement.h"
#include "KernelTransferRules.h"
#include "PlantInput.h"

// How an owned element stands in the kernel beside its building-level component of the same identifier.
enum class OwnedShape {
    Alone,            // no component
    Paired,           // the component is made with the child only, and the child names it
    ComponentFirst,   // the component is made also without an owner; the child names it when there is one
};

// The one base of the plant's transfer objects whose element is a child of one kind in the element of
// their owner's transfer object (distributions in their circuit, pipes and pumps in their distribution or
// unit, chillers and storages in their unit). A class says only which owner it lives in (oGetOwnerElement,
// with the owner's class as a type: kerneltransfer::oOwnerElement<TQDGUCooling>) and what it sends; the
// family base (TKernelDistribution, TKernelPipe, ...) stays its meta-class.
template <class Family, OwnedShape Shape, din18599::ElementKind Kind>
class TKernelOwnedElement : public Family
{
public:
    using Family::Family;

    // The owner's element the object's element lives in; nil without owner or element.
    virtual din18599::KernelElement *oGetOwnerElement() const = 0;
    din18599::KernelElement *oGetKernelElement() const override
    {
        return kerneltransfer::ownedChild(*this, oGetOwnerElement(), elementKind());
    }
    // The building-level component; nil for none.
    din18599::KernelElement *oGetComponent() const
    {
        if constexpr (Shape == OwnedShape::Alone) {
            return nullptr;
        } else if constexpr (Shape == OwnedShape::Paired) {
            // The component the element names.
            din18599::BuildingModel *model = this->oGetBuildingModel();
            const din18599::KernelElement *element = oGetKernelElement();
            const std::string component = model && element ? element->text(din18599::componentkey::component) : std::string();
            return component.empty() ? nullptr : model->component(component);
        } else {
            return kerneltransfer::componentOf(*this);
        }
    }

    void pCreateKernelObject() override
    {
        Family::pCreateKernelObject();
        if constexpr (Shape == OwnedShape::Alone) {
            kerneltransfer::createOwned(*this, oGetOwnerElement(), elementKind());
        } else if constexpr (Shape == OwnedShape::Paired) {
            if (!this->oGetModelObject())
                return;
            kerneltransfer::createPaired(*this, elementKind(), oGetOwnerElement(), elementKind(),
                                         din18599::componentkey::component);
        } else {
            din18599::BuildingModel *model = this->oGetBuildingModel();
            if (!model || !this->oGetModelObject())
                return;
            model->createComponent(elementKind(), kerneltransfer::idOf(*this), kerneltransfer::nameOf(*this));
            // Without its owner the object keeps only its component.
            if (din18599::KernelElement *child = kerneltransfer::createOwned(*this, oGetOwnerElement(), elementKind()))
                child->setText(din18599::componentkey::component, kerneltransfer::idOf(*this));
        }
        this->pTransferData();
    }

    void pRemoveFromKernel() override
    {
        Family::pRemoveFromKernel();
        if constexpr (Shape == OwnedShape::Alone) {
            if (oGetKernelElement())
                kerneltransfer::removeOwned(*this, oGetOwnerElement());
        } else {
            kerneltransfer::removePaired(*this, oGetOwnerElement(), oGetKernelElement());
        }
    }

protected:
    // The kind of the element (and of its component).
    virtual din18599::ElementKind elementKind() const { return Kind; }
};
