#pragma once

#include "TBACircu51CircuitData.h"
#include "TFrameGener61GU.h"

#include <QPointer>

class PageBinder;
class QComboBox;
class QLabel;
class QLineEdit;
class TFrameGener61CoolingGU;
class TQDGeneratorCooling;
class TQDGUCooling;

// The cooling unit's cooling system, kind of cooling and circuit temperatures, and its one chiller: the
// chiller's inputs follow its kind, the compressor, the room system and the heating-medium temperature.
class TFrameGener61CoolingGU : public TFrameGener61GU
{
    Q_OBJECT
public:
    TFrameGener61CoolingGU(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;
    void pFillGeneratorCombos() override;
    void pShowGenerator() override;
    void pShowEnergySource() override {}
    void pLayoutGrid(QTableWidget *grid) override;
    void pFillGeneratorRow(TKXObject *generator, int row) override;
    void pEnableGeneratorControls(bool enabled) override;
    void pSetGeneratorModified(bool modified) override;
    void pInsertGenerator() override;
    void mnItemEnergySourceFromDBClick(QObject *sender) override;
    void mnItemEnergySourceFromProjectClick(QObject *sender) override;

    QWidget *oGetPrimaryCircuitTab() const { return m_primaryTab; }
    QWidget *oGetReCoolingTab() const { return m_reCoolingTab; }

    // The rules of the unit's and the chiller's choices.
    void pCoolingSystemRule();
    void pKindOfCoolingRule();
    void pCircuitRules();
    void pFillChillerKinds();
    void pChillerKindRule();
    void pSteamRule();
    void pFillCompressors();
    void pPartLoadRule();
    void pFillRoomSystemControls();

protected:
    void pRebuildProjectMenu() override;

private:
    TQDGUCooling *oCoolingUnit() const;
    TQDGeneratorCooling *oChiller() const;
    int iKindOfCooling() const;
    const char *strControlEnumOfKind() const;
    void pWriteControl(int ordinal);
    int iStoredControl() const;
    void pChillerChosen(QComboBox *combo);
    void pSetTabShown(QWidget *tab, bool shown);

    QComboBox *m_coolingSystem = nullptr;
    QComboBox *m_kindOfCooling = nullptr;
    QList<QWidget *> m_primaryEdits;
    QList<QWidget *> m_reCoolingEdits;
    QComboBox *m_chiller = nullptr;
    QComboBox *m_compressor = nullptr;
    QComboBox *m_control = nullptr;
    QComboBox *m_refrigerant = nullptr;
    QComboBox *m_roomSystem = nullptr;
    QComboBox *m_waterInlet = nullptr;
    QComboBox *m_steam = nullptr;
    QList<QWidget *> m_compressorLine;
    QList<QWidget *> m_controlLine;
    QList<QWidget *> m_refrigerantLine;
    QList<QWidget *> m_roomSystemLine;
    QList<QWidget *> m_waterInletLine;
    QList<QWidget *> m_outletLine;
    QList<QWidget *> m_heatingMediumLines;
    QList<QWidget *> m_steamLine;
    QList<QWidget *> m_energySourceLine;
    QList<QLineEdit *> m_chillerEdits;
    QWidget *m_primaryTab = nullptr;
    QWidget *m_reCoolingTab = nullptr;
    PageBinder *m_unitTemperatures = nullptr;
    PageBinder *m_chillerTemperatures = nullptr;
};

// Adapter of the page of the cooling units. One page serves every cooling unit; the unit's pump lists of the
// primary and the re-cooling circuit show their pages in the page's two circuit tabs.
class TBAGener61CoolingGU : public CircuitDataAdapterOf<TFrameGener61CoolingGU>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAGener61CoolingGU(QObject *owner = nullptr);

    void OnNotify(TKXObject *sender, quint8 code) override;
    void pShow(TKXObject *object) override;
    void pHide() override;

    TFrameGener61CoolingGU *oGetCoolingPage() const;
};
