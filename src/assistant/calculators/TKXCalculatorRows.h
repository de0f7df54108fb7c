#pragma once

#include "CalculatorList.h"
#include "KXProperty.h"
#include "TKXBusinessObject.h"
#include "TKXCurrency.h"

class FormulaEvaluator;

// One row of an area list: a shape, how often it counts (negative counts subtract) and its sizes in metres.
// Types: 0 value, 1 circle, 2 rectangle, 3 triangle, 4 triangle from three sides, 5 trapezoid, 6 formula.
class TKXShape : public TKXBusinessObject
{
    Q_OBJECT
    KX_PROPERTY(qint32, eShapeType)
    KX_PROPERTY(qint32, iMultiplicator)
    KX_PROPERTY(QString, aNotice)
    KX_PROPERTY(TKXCurrency, nSize1)
    KX_PROPERTY(TKXCurrency, nSize2)
    KX_PROPERTY(TKXCurrency, nSize3)
    KX_PROPERTY(TKXCurrency, nSize4)
    KX_PROPERTY(QString, aFormula)
public:
    Q_INVOKABLE explicit TKXShape(QObject *owner = nullptr);
    // The area of one shape; rewrites the formula text of the measured types.
    TKXCurrency nGetArea();
    // Why the formula of a formula row gave nothing; empty when it gave a value or was blank.
    QString strFormulaError() const { return m_formulaError; }

private:
    QString m_formulaError;
};

// One row of a volume list. Types: 0 value, 1 formula, 2 cuboid, 3 triangle from three sides × height.
class TKXVolume : public TKXBusinessObject
{
    Q_OBJECT
    KX_PROPERTY(qint32, eVolumeType)
    KX_PROPERTY(qint32, iMultiplicator)
    KX_PROPERTY(QString, aNotice)
    KX_PROPERTY(TKXCurrency, nSize1)
    KX_PROPERTY(TKXCurrency, nSize2)
    KX_PROPERTY(TKXCurrency, nSize3)
    KX_PROPERTY(TKXCurrency, nSize4)
    KX_PROPERTY(QString, aFormula)
public:
    Q_INVOKABLE explicit TKXVolume(QObject *owner = nullptr);
    TKXCurrency nGetVolume();
    QString strFormulaError() const { return m_formulaError; }

private:
    QString m_formulaError;
};

// A list of shapes; its total is the area of the zone or element that owns it.
class TKXShapes : public TKXBusinessObject, public CalculatorList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXShapes(QObject *owner = nullptr);
    TKXCurrency nGetArea();
    // The rows joined into one formula, counts and notes included; rows giving nothing are left out.
    QString strGetFormula() override;
    TKXCurrency nGetTotal() override { return nGetArea(); }
    bool bHasRows() const override { return bHasChildren(); }
    void OnAddChild(QObject *sender) override;
    void pSave() override;

protected:
    void OnParentChanged() override;
};

// A list of bodies; its total is a zone's gross or net volume.
class TKXVolumes : public TKXBusinessObject, public CalculatorList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXVolumes(QObject *owner = nullptr);
    TKXCurrency nGetVolume();
    QString strGetFormula() override;
    TKXCurrency nGetTotal() override { return nGetVolume(); }
    bool bHasRows() const override { return bHasChildren(); }
    void OnAddChild(QObject *sender) override;
    void pSave() override;

protected:
    void OnParentChanged() override;
};

// Evaluates a formula row's text for a row: nothing outside a project context. Returns the value, or 0 with
// the parser's message in error.
TKXCurrency nEvaluateRowFormula(const TKXBusinessObject *row, const QString &formula, QString &error);
