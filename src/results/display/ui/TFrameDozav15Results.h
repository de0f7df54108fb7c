#pragma once

#include "PageAdapterOf.h"
#include "TFramesNorDesktop.h"

class QTableWidget;
class TFrameDozav15Results;
class TSkala;

// Adapter of the plain results node.
class TBADozav15Results : public PageAdapterOf<TFrameDozav15Results>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBADozav15Results(QObject *owner = nullptr);
};

// Captions over two empty grids and a band scale; the page fills nothing.
class TFrameDozav15Results : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameDozav15Results(QWidget *parent, TKXBAObject *adapter);

    QTableWidget *oGetOverviewGrid() const { return m_overview; }
    QTableWidget *oGetConsumptionGrid() const { return m_consumption; }
    TSkala *oGetScale() const { return m_scale; }

private:
    QTableWidget *m_overview;
    QTableWidget *m_consumption;
    TSkala *m_scale;
};
