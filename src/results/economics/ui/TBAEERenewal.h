#pragma once

#include "EconomicsPageAdapters.h"
#include "TFrameQDParent.h"

class PageBinder;
class QGridLayout;
class QMenu;
class QToolButton;
class TQDEERenewal;
class TFrameQDGuiEERenewal;

// Adapter of one renewal measure or package, shown inside the renewals page.
class TBAEERenewal : public EmbeddedPageAdapterOf<TFrameQDGuiEERenewal>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAEERenewal(QObject *owner = nullptr);
};

// The values of one renewal. A package shows neither prices nor service life; a member of a package takes
// its package's upgrading area.
class TFrameQDGuiEERenewal : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameQDGuiEERenewal(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;

    TQDEERenewal *oGetRenewal() const;
    // The quantity button's menu: one entry per offer that has chosen the renewal.
    QMenu *oGetQuantityMenu() const { return m_quantityMenu; }

private:
    void OnWritten(QWidget *control);
    void pShowSums();
    void pApplyRules();
    void pFillQuantityMenu();
    // The label, the control and the unit of the control's line.
    QList<QWidget *> lineOf(QWidget *control) const;

    PageBinder *m_binder;
    QGridLayout *m_grid;
    QToolButton *m_quantityButton;
    QMenu *m_quantityMenu;
};
