#pragma once

#include "TBACircu51CircuitData.h"
#include "TFrameGener61GU.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class TFrameGener61HeatingGU;
class TQDGeneratorHeat;

// Adapter of the page of the heating and hot-water units. Its page is made with the adapter and kept while
// it lives, because the pages of the generators' parameters are hosted in the page's tab "Kennwerte"
// (oParameterHost) from the start.
class TBAGener61HeatingGU : public TBACircu51CircuitData
{
    Q_OBJECT
    Q_PROPERTY(QObject *oParameterHost READ oGetParameterHost)
public:
    Q_INVOKABLE explicit TBAGener61HeatingGU(QObject *owner = nullptr);

    QString strGetGUIName() const override { return QStringLiteral("FrameGener61HeatingGU"); }
    void OnNotify(TKXObject *sender, quint8 code) override;
    void pHide() override;

    TFrameGener61HeatingGU *oGetHeatingPage() const;
    QObject *oGetParameterHost() const { return m_parameterHost.data(); }

protected:
    void pInit() override;
    void pDone() override;
    void pCreatePage() override;
    void OnParentControlChanged() override;

private:
    QPointer<QWidget> m_parameterHost;
};

// The heating or hot-water unit's generators: generation type, age, ambient, several boilers working
// together, a hot-water generator that takes a combined heating generator, and the generator's parameter
// page in "Kennwerte".
class TFrameGener61HeatingGU : public TFrameGener61GU
{
    Q_OBJECT
public:
    TFrameGener61HeatingGU(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLeave() override;
    void pEnableGeneratorControls(bool enabled) override;
    void pFillGeneratorCombos() override;
    void pFillGeneratorChoices() override;
    void pShowGenerator() override;
    void pShowEnergySource() override;
    void pLayoutGrid(QTableWidget *grid) override;
    void pFillGeneratorRow(TKXObject *generator, int row) override;
    void pInsertGenerator() override;
    void pDeleteGenerator() override;
    void pGridClicked() override;

    void pShowMultiGeneratorControls();
    // An item of the combined generators' menu: -1 a new generator of its own, otherwise the candidate's index.
    void mnItemCombinedGeneratorClick(QObject *sender);
    QMenu *oGetCombinedMenu() const { return m_combinedMenu; }

    // The parameter object the generation type shows in "Kennwerte"; nil for a type without one.
    static TKXBusinessObject *oParameterObjectOf(TQDGeneratorHeat *generator);

protected:
    void pRebuildProjectMenu() override;
    void pDetailsTabChosen(int index) override;

private:
    TQDGeneratorHeat *oSelectedHeatGenerator() const;
    bool bIsDHWUnit() const;
    void pApplyAmbientType();
    void pFillZoneCombo();
    void pShowParameters(TQDGeneratorHeat *generator);
    void pUpdateTypeTabs(int type);
    void pGenerationTypeChosen();
    void pAmbientTypeChosen();
    void pPrincipleChosen();
    void pAgeLeft();
    void pAnnualLeft();
    void pSequenceLeft();
    void pZoneChosen();
    void pBaseInsert();

    QComboBox *m_type = nullptr;
    QLineEdit *m_age = nullptr;
    QComboBox *m_principle = nullptr;
    QLabel *m_principleLabel = nullptr;
    QLineEdit *m_sequence = nullptr;
    QLabel *m_sequenceLabel = nullptr;
    QComboBox *m_ambient = nullptr;
    QLineEdit *m_annual = nullptr;
    QLabel *m_annualLabel = nullptr;
    QLabel *m_annualUnit = nullptr;
    QComboBox *m_zone = nullptr;
    QLabel *m_zoneLabel = nullptr;
    QWidget *m_distributionTab = nullptr;
    QMenu *m_combinedMenu = nullptr;
    QPointer<TKXBusinessObject> m_shownParameters;
};
