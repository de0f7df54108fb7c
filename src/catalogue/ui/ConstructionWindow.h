#pragma once

#include "TFormsModToolbox.h"

#include <QImage>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
struct PageBinding;
class QToolBar;
class QToolButton;
class TKXBPConstruction;
class TKXBPConstructionLayer;
class TKXDBObject;

// The layered-construction editor "Schichtaufbau": the construction's name, U-value (only without layers),
// surface resistances and description; the layers from the inside to the outside with their sub-layers,
// the details of the selected one, the section and the temperature line; the U-value protocol.
class TFormKXBPGuiConstruction : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormKXBPGuiConstruction(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    void pCommit() override;
    TKXBPConstruction *oConstruction() const;
    TKXBPConstructionLayer *oSelectedLayer() const;
    // Filling its controls or writing a field: the construction's reports need no reload then.
    bool bLoading() const { return m_loading || m_writing; }

    // A layer was made below parent (the construction or a layer): its material is picked from the material
    // catalogue; without a choice the layer goes again.
    void pNewLayer(TKXDBObject *parent);
    // Commands enabled for the committed state (after leaving a field) or the editing state.
    void pSetAction(bool committed);

    QTableWidget *grid() const { return m_grid; }
    QTabWidget *pages() const { return m_pages; }
    QMenu *layerMenu() const { return m_layerMenu; }
    QMenu *resistanceMenu() const { return m_resistanceMenu; }
    const QImage &sectionImage() const { return m_section; }
    const QImage &temperatureImage() const { return m_temperature; }

public slots:
    void mnAddLayerClick();
    void mnAddMaterialClick();
    void AdvToolBarButton_DeleteClick();
    void AdvToolBarButton_UpClick();
    void AdvToolBarButton_DownClick();
    void mnProtocolClick();
    void GridClick();
    void AdvToolBarButton_PostClick();
    void AdvToolBarButton_PostLayerClick();
    void accept() override;
    // Every way out but "Übernehmen" (the title bar's button, Escape, "Schließen"): a construction that holds
    // input not taken over, a new one among them, asks first; "Ja" takes it over, "Abbrechen" keeps the window.
    void reject() override;
    // A new construction never taken over, or one with input since the window was shown.
    bool bHoldsInput() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Leaving the description writes it, as leaving any line field does.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The line of an edit, kept wide enough for its figure.
    QLineEdit *oEdit(QGridLayout *grid, const PageBinding &row);
    // The window's three pages, built in tab order, and the fields' edit signals.
    void pBuildGeneralPage();
    void pBuildLayersPage();
    void pBuildLayerMenu();
    QToolBar *oBuildLayerTools(QWidget *layersPage);
    QGridLayout *oBuildLayerDetails(QWidget *layersPage);
    void pBuildTemperaturePage();
    void pConnectFields();
    void pSetColumns();
    void pAddRow(TKXBPConstructionLayer *layer);
    void pFillLayerRow(int row, const TKXBPConstructionLayer *layer);
    void pShowLayerDetails();
    void pRefreshValues();
    void pApplyReadOnly();
    void pDrawSection();
    void pDrawTemperatures();
    void pWriteField(QWidget *field);
    void pChanged();
    void pSetResistances(double rsi, double rse);
    void pMove(bool up);
    void pAddLayerBelow(TKXDBObject *parent);
    void pUpdateLayerMenu();
    int iRowOf(const TKXBPConstructionLayer *layer) const;

    bool m_loading = false;
    bool m_writing = false;
    // Something was typed, chosen or moved since the window was shown.
    bool m_input = false;
    bool m_readOnly = false;
    QTabWidget *m_pages;
    QLineEdit *m_name;
    QLineEdit *m_uValue;
    QLineEdit *m_surfaceMass;
    QLineEdit *m_rsi;
    QLineEdit *m_rse;
    QToolButton *m_resistanceButton;
    QPlainTextEdit *m_description;
    QToolButton *m_postConstruction;
    QTableWidget *m_grid;
    QAction *m_insert;
    QAction *m_delete;
    QAction *m_up;
    QAction *m_down;
    QAction *m_postLayer;
    QLineEdit *m_layerName;
    QLineEdit *m_thickness;
    QLineEdit *m_layerUValue;
    QLineEdit *m_layerSurfaceMass;
    QLineEdit *m_width;
    QComboBox *m_orientation;
    QLineEdit *m_lambda;
    QLineEdit *m_my1;
    QLineEdit *m_my2;
    QLineEdit *m_rho;
    QLineEdit *m_r;
    QCheckBox *m_wood;
    QCheckBox *m_woodBased;
    QCheckBox *m_capillaries;
    QLabel *m_sectionView;
    QLabel *m_temperatureView;
    QLabel *m_readOnlyLabel;
    QMenu *m_layerMenu;
    QMenu *m_resistanceMenu;
    QImage m_section;
    QImage m_temperature;
};
