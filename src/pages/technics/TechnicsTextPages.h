#pragma once

// The pages of the circuit and generation-unit nodes of the tree: explaining texts on one tab, no input.

#include "PageAdapterOf.h"
#include "TFrameQDParent.h"

class TFrameTechn50DistributionCircuits : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameTechn50DistributionCircuits(QWidget *parent, TKXBAObject *adapter);
};

class TFrameTechn50GeneratorUnits : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameTechn50GeneratorUnits(QWidget *parent, TKXBAObject *adapter);
};

class TFrameCircu50ZoneCircuitMatrix : public TFramesNorFrameDesktopPageControl
{
    Q_OBJECT
public:
    TFrameCircu50ZoneCircuitMatrix(QWidget *parent, TKXBAObject *adapter);
};

class TFrameGener60CircuitGUMatrix : public TFramesNorFrameDesktopPageControl
{
    Q_OBJECT
public:
    TFrameGener60CircuitGUMatrix(QWidget *parent, TKXBAObject *adapter);
};

// The adapters: one page for all objects of their classes; the tab's caption comes from the language too.
template <class Page>
class TechnicsTextAdapterOf : public PageAdapterOf<Page>
{
public:
    using PageAdapterOf<Page>::PageAdapterOf;
};

// The circuits node and the technic circuits node.
class TBATechn50DistributionCircuits : public TechnicsTextAdapterOf<TFrameTechn50DistributionCircuits>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBATechn50DistributionCircuits(QObject *owner = nullptr);
};

// The generation units node.
class TBATechn50GeneratorUnits : public TechnicsTextAdapterOf<TFrameTechn50GeneratorUnits>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBATechn50GeneratorUnits(QObject *owner = nullptr);
};

// Every circuit list.
class TBACircu50ZoneCircuitMatrix : public TechnicsTextAdapterOf<TFrameCircu50ZoneCircuitMatrix>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu50ZoneCircuitMatrix(QObject *owner = nullptr);
};

// Every generation-unit list.
class TBAGener60CircuitGUMatrix : public TechnicsTextAdapterOf<TFrameGener60CircuitGUMatrix>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAGener60CircuitGUMatrix(QObject *owner = nullptr);
};
