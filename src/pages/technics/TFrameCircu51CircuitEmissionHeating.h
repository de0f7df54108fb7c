#pragma once

#include "OwnedEnumerations.h"
#include "TFrameCircu51CircuitEmission.h"

class QCheckBox;
class TQDCircuitEmissionHeating;

namespace TechnicsPages {
class StandardPairs;
} // namespace TechnicsPages

// The emission page of heating and hot-water circuits. A heating emission has its type and the
// characteristic values of that type: the room emission systems on one "Kennwerte" tab, hall heating on the
// other; a hot-water emission has the general fields only.
class TFrameCircu51CircuitEmissionHeating : public TFrameCircu51CircuitEmission
{
    Q_OBJECT
public:
    TFrameCircu51CircuitEmissionHeating(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pShowEmission(TQDCircuitEmission *emission) override;
    void pFillTypeLists(TQDCircuitEmission *emission) override;
    void pFillZoneList() override;

    // The tab of the stored type: hall heating (4), none (7) or the room systems (any other).
    void pShowTypeTab();
    // "Art der Regelung" with the control types of the stored type (with medium or electric type).
    void pFillControlTypes();

protected:
    void pAddKindBindings(std::vector<PageBinding> &table) const override;
    bool bIsKindEmission(const TQDCircuitEmission *emission) const override;
    void pKindWritten(QWidget *control) override;
    void pZoneWritten() override;

private:
    void buildParameterTab(QWidget *tab);
    void buildHallTab(QWidget *tab);
    TQDCircuitEmissionHeating *oHeating() const;
    // The control-type property of the stored type, medium and electric type; nil for none.
    const char *strControlProperty(const TQDCircuitEmissionHeating *heating) const;
    void pApplyType();
    void pApplyParameterRules();
    void pApplyCountRules();
    void pApplyHallRule();
    void pControlTypeChosen();
    QWidget *widget(const PageBinding &row) const;
    QList<QWidget *> line(const PageBinding &row) const;

    QWidget *m_parameterTab = nullptr;
    QWidget *m_hallTab = nullptr;
    QComboBox *m_controlType = nullptr;
    QComboBox *m_hallControlType = nullptr;
    TechnicsPages::StandardPairs *m_hallPairs = nullptr;
    // The texts of the lists that have no enumeration object of the emission's own.
    OwnedEnumerations m_texts;
};

class TBACircu51CircuitEmissionHeat : public EmissionAdapterOf<TFrameCircu51CircuitEmissionHeating>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51CircuitEmissionHeat(QObject *owner = nullptr);
};
