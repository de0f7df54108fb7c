#pragma once

#include "TKernelObject.h"

class TQDConstructionElement;
namespace din18599 {
class OpaqueElement;
class Window;
} // namespace din18599

// One envelope element: an opaque element or door becomes an element of its zone with a building construction;
// a window, roof-light dome or flanked roof light becomes a window of its host's zone element, with its
// building-level objects. After a run it reads back the element's l_s and F_x and adds its area and H_T to the
// transmission lists of its zones. Every kernel element it made leaves the kernel with the model object.
class TKernelConstructionElement : public TKernelObject
{
    Q_OBJECT
public:
    explicit TKernelConstructionElement(TKXBusinessObject *modelObject, QObject *owner = nullptr);

    TQDConstructionElement *oGetElement() const;
    // The zone element of an opaque element or door; nil for the other kinds and before creation.
    din18599::OpaqueElement *oGetZoneElement() const;
    // The window, dome or flanked roof light on the host's zone element; nil for the other kinds.
    din18599::Window *oGetWindow() const;
    din18599::KernelElement *oGetKernelElement() const override;

    // Elements are made by the first transfer.
    void pCreateKernelObject() override {}
    void pTransferData() override;
    bool bCanCalculate() override { return true; }
    void pReadResults() override;
    void pReadKernelValues() override;
    void pRemoveFromKernel() override;

    // A value of the element's results by its key (fixed point); 0 without zone element or value.
    Q_INVOKABLE TKXCurrency nGetKernelValue(const QString &key) const;

private:
    // The kernel identifiers of the zone the element borders now and of the zone element of its host now.
    std::string strZoneId() const;
    std::string strHostId() const;
    void pCreateElements();
    void pRemoveZoneElement();
    void pRemoveWindow();
    void pTransferOpaque(din18599::OpaqueElement &z);
    void pTransferWindow(din18599::Window &w);
    void pTransferDome(din18599::Window &d);
    void pTransferFlanked(din18599::Window &s);
    void pTransferAdjacentDomains() const;
    din18599::KernelElement *oObstruction(din18599::Window &w, bool create) const;

    std::string m_zoneId;   // zone of the zone element
    std::string m_hostId;   // opaque element the window lives on
    bool m_removed = false; // taken out of the kernel: a later transfer must not bring it back
};
