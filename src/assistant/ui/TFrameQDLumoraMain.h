#pragma once

#include "PageAdapterOf.h"
#include "TFrameQDParent.h"

class PageBinder;
class QLabel;
class TFrameQDLumoraMain;
class TVLProject;
class TVLProjectWizard;

// Adapter of the assistant's main page; the wizard of each variant shows it.
class TBALumoraMain : public PageAdapterOf<TFrameQDLumoraMain>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBALumoraMain(QObject *owner = nullptr);
    // Loads the page again while it is shown (the assistant calls it by name after a translation or a
    // change of the lock).
    Q_INVOKABLE void pRefresh();
};

// The totals of the whole building, the state of the assistant's data against the building, and the
// commands that take the data over, rebuild everything, lock the assistant and add a part.
class TFrameQDLumoraMain : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameQDLumoraMain(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    void pLeave() override;

    TVLProjectWizard *oGetWizard() const;
    TVLProject *oGetProject() const;
    PageBinder *oGetBinder() const { return m_binder; }

    // The state of the assistant's data, as the status line shows it.
    QString strStatus(const TVLProject *project) const;

private:
    void OnTransfer();
    void OnRebuild();
    void OnAddPart();
    void OnWritten(QWidget *control);
    void pShowTotals();

    PageBinder *m_binder;
    // The building's totals and the data's state.
    QLabel *m_baseArea;
    QLabel *m_usableArea;
    QLabel *m_volume;
    QLabel *m_status;
};
