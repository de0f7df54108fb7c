#pragma once

#include "TBACircu51CircuitData.h"
#include "TFrameGener61GU.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class TFrameGener61HeatingGU;
class PageBinder;
class QAction;
class QCheckBox;
class TKXDBObject;
class TQDGeneratorHeat;
class TQDStorage;

namespace TechnicsPages {
class ListDetailController;
class StandardPairs;
} // namespace TechnicsPages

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
    void pLoadFromObject() override;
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

    // The storage tab: at most one storage, and only once the unit has a generator.
    void pSetStorageModified(bool modified);
    void pEnableStorageControls(bool enabled);
    void pFillStorageCombos();
    void pClearStorage();
    void pSetDHWStorageLayout(bool bDHW);
    void pShowElectricStorageType();
    void pStorageGridClicked();
    void pInsertStorage();
    void pPostStorage();
    void pDeleteStorage();
    TQDStorage *oSelectedStorage() const;
    bool bStorageRowsDiffer(const TKXDBObject *list) const;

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
    void buildStorageTab(QWidget *tab);
    void pLoadStorages();
    void pStorageAmbientRule();
    void pDHWStorageTypeRule();
    void pDHWStorageTypeChosen();
    void pStorageWritten(QWidget *control);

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

    QWidget *m_storageTab = nullptr;
    QAction *m_storageInsert = nullptr;
    QAction *m_storagePost = nullptr;
    QAction *m_storageDelete = nullptr;
    QComboBox *m_dhwStorageType = nullptr;
    QComboBox *m_electricStorageType = nullptr;
    QComboBox *m_positioning = nullptr;
    QComboBox *m_storageAmbient = nullptr;
    QComboBox *m_storageZone = nullptr;
    QLineEdit *m_storageAnnual = nullptr;
    QCheckBox *m_sameRoom = nullptr;
    QList<QWidget *> m_electricLine;
    QList<QWidget *> m_dhwLines;
    QList<QWidget *> m_standbyLines;
    QList<QWidget *> m_solarLines;
    QList<QWidget *> m_circulationLine;
    QList<QWidget *> m_zoneLine;
    QList<QWidget *> m_annualLine;
    PageBinder *m_storageBinder = nullptr;
    TechnicsPages::StandardPairs *m_storagePairs = nullptr;
    TechnicsPages::ListDetailController *m_storages = nullptr;
};
