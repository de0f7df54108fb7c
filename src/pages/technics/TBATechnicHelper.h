#pragma once

#include "PageAdapterOf.h"
#include "TFrameQDGuiTechnicHelperGUBasic.h"

class QComboBox;
class QLabel;
class QToolButton;
class TFrameQDGuiTechnicHelper;
class TFrameQDGuiTechnicHelperGUACS;
class TFrameQDGuiTechnicHelperGUDHW;
class TFrameQDGuiTechnicHelperGUHeating;
class TFrameQDGuiTechnicHelperGUHeatingDHW;
class TQDTechnicHelper;

// Adapters of the table method's pages: one page per class, kept while hidden. Group boxes, check boxes and
// tabs take their captions from the language like the other controls.
template <class Page>
class TechnicHelperAdapter : public PageAdapterOf<Page>
{
public:
    using PageAdapterOf<Page>::PageAdapterOf;
};

class TBATechnicHelper : public TechnicHelperAdapter<TFrameQDGuiTechnicHelper>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBATechnicHelper(QObject *owner = nullptr);
};

class TBATechnicHelperGUHeatingDHW : public TechnicHelperAdapter<TFrameQDGuiTechnicHelperGUHeatingDHW>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBATechnicHelperGUHeatingDHW(QObject *owner = nullptr);
};

class TBATechnicHelperGUHeating : public TechnicHelperAdapter<TFrameQDGuiTechnicHelperGUHeating>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBATechnicHelperGUHeating(QObject *owner = nullptr);
};

class TBATechnicHelperGUDHW : public TechnicHelperAdapter<TFrameQDGuiTechnicHelperGUDHW>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBATechnicHelperGUDHW(QObject *owner = nullptr);
};

class TBATechnicHelperGUACS : public TechnicHelperAdapter<TFrameQDGuiTechnicHelperGUACS>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBATechnicHelperGUACS(QObject *owner = nullptr);
};

// The root of the table method: the user picks the kind of installation, its generator and energy source,
// and "Hinzufügen" makes a combined installation of them, whose page then replaces this one.
class TFrameQDGuiTechnicHelper : public TFrameQDGuiTechnicHelperGUBasic
{
    Q_OBJECT
public:
    TFrameQDGuiTechnicHelper(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void AdvPopupMenu_EnergySource_Popup() override;
    void pApplyEnergySource(const QString &guid) override;

    void pFillGeneratorTypes();
    void AdvComboBox_eInstallationTypeChange();
    void AdvCombobox_eGeneratorTypeChange();
    void Button_HeatingCreateClick();

    TQDTechnicHelper *oGetHelper() const;

private:
    void pShowEnergySource();

    QComboBox *m_installationType = nullptr;
    QComboBox *m_generatorType = nullptr;
    QLabel *m_energySource = nullptr;
};
