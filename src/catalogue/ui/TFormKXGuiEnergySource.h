#pragma once

#include "TFormsModToolbox.h"
#include "TKXBAFormObject.h"

#include <utility>

class QComboBox;
class QLineEdit;
class TKXEnergySource;
struct PageBinding;

// The window "Energieträger": general data, energy content and the primary-energy figures of a carrier.
// Prices and the non-renewable factor show four decimals, the other numbers three; leaving a field writes
// it, a list choice writes at once. Every carrier is edited alike, also a read-only one.
class TFormKXGuiEnergySource : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormKXGuiEnergySource(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    void pCommit() override;

public slots:
    void AdvToolBarButton_PostClick() { focusNextChild(); }
    void accept() override;

private:
    TKXEnergySource *oSource() const;
    void pFillLists(TKXEnergySource *source);
    void pWriteNumber(QLineEdit *edit, const PageBinding &row);
    void pWriteText(QLineEdit *edit, const PageBinding &row);

    bool m_loading = false;
    // The fields by kind, each with the row that describes it.
    QList<std::pair<QLineEdit *, const PageBinding *>> m_numbers;
    QList<std::pair<QLineEdit *, const PageBinding *>> m_texts;
    QList<std::pair<QComboBox *, const PageBinding *>> m_lists;
};

// The carrier window's adapter: reloads the window on every notification of its carrier except the
// language object's.
class TKXBAEnergySource : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBAEnergySource(QObject *owner = nullptr) : TKXBAFormObject(owner) {}
    void OnNotify(TKXObject *sender, quint8 code) override;

protected:
    void pInit() override;
};
