#pragma once

#include "TFormsModToolbox.h"
#include "TBAQDFormObject.h"

class QTableWidget;

// Adapter of the project's collections of constructions, windows and sun protections: shows the window
// "Konstruktionen" modally, made once; a change of the language translates it again.
class TBAProje11Constructions : public TBAQDFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAProje11Constructions(QObject *owner = nullptr);

    QString strGetGUIName() const override;
    void OnNotify(TKXObject *sender, quint8 code) override;

    class TFormProje11Constructions *oGetWindow() const;

protected:
    void pInit() override;
};

// The window "Konstruktionen": the tab "DIN-Bauteile" with its tool bar and an empty grid of areas, layers,
// thicknesses and U-values. It does nothing beyond accepting and closing.
class TFormProje11Constructions : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormProje11Constructions(QWidget *parent, TKXBAObject *adapter);

    QTableWidget *oGetGrid() const { return m_grid; }

private:
    QTableWidget *m_grid;
};
