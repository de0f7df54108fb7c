#pragma once

#include "TFormsModToolbox.h"
#include "TKXCurrency.h"

#include <QSet>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QTabWidget;
class QToolButton;
class TKXBPTransparentConstruction;
struct PageBinding;

// The transparent-construction editor "Transparenter Aufbau": glazing, frame U-value, factors, sun
// protection and shading of one transparent construction, with the U-value and g-values looked up or
// entered. Every change refreshes the computed values; "Übernehmen" saves.
class TFormKXBPGuiTransparentConstruction : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormKXBPGuiTransparentConstruction(QWidget *parent, TKXBAObject *adapter);

    // The frame U-values offered, W/(m²K).
    static const QList<double> &frameValues();
    // One decimal with the decimal comma: "2,2".
    static QString strFrameText(double value);

    void pLoadFromObject() override;
    TKXBPTransparentConstruction *oConstruction() const;
    QTabWidget *pages() const { return m_pages; }

public slots:
    void ComboBoxChange(QComboBox *combo);
    void ComboBoxFrameChange();
    void CheckBoxUValueClick();
    void CheckBoxUValueExit();
    void CheckBoxGValueClick();
    void AdvToolBarButton_PostClick();
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The line of a number or the name; a row that never writes shows a value the construction derives.
    QLineEdit *oAddField(QGridLayout *grid, const PageBinding &row);
    void pFieldEdited(QLineEdit *field);
    // Writes the field to the object when it was edited since its last write.
    void pWriteField(QLineEdit *field);
    void pWriteEditedFields();
    void pRefreshValues();
    void pRefreshFactor();
    void pEnableEntered();
    void pStartEntryFrom(const TKXCurrency &u, const TKXCurrency &gTotal, const TKXCurrency &gPerpendicular, bool withU);
    void pEnableSunProtection();
    void pSelectChoices();
    void pSetSaveEnabled(bool enabled);

    bool m_loading = false;
    QTabWidget *m_pages;
    QLineEdit *m_name;
    QLineEdit *m_uValue;
    QLineEdit *m_gValue;
    QLineEdit *m_frameFactor;
    QLineEdit *m_pollution;
    QLineEdit *m_lightTransmission;
    QLineEdit *m_factor;
    QLineEdit *m_gTotal;
    QLineEdit *m_gPerpendicular;
    QComboBox *m_frame;
    // Glazing, sun protection, type, shading and activation: the order of the construction's enumerations.
    QList<QComboBox *> m_choices;
    QCheckBox *m_uEntered;
    QCheckBox *m_gEntered;
    QToolButton *m_post;
    QSet<QLineEdit *> m_edited;
};

// The list window of the catalogue's transparent constructions: the tool window alone, centred on the main
// window.
class TFormKXBPGuiTransparentConstructions : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormKXBPGuiTransparentConstructions(QWidget *parent, TKXBAObject *adapter);
    void pLoadFromObject() override {}
};
