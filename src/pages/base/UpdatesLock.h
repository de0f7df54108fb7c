#pragma once

#include <QPointer>
#include <QWidget>

// Stops drawing of a widget for the lock's lifetime and gives back the widget's own setting afterwards.
// The widget's own setting is what counts: updatesEnabled() also answers false while an ancestor is locked,
// and restoring that answer would leave the widget switched off for good once the ancestor is unlocked.
class UpdatesLock
{
public:
    explicit UpdatesLock(QWidget *widget)
        : m_widget(widget), m_enabled(widget ? !widget->testAttribute(Qt::WA_ForceUpdatesDisabled) : true)
    {
        if (m_widget)
            m_widget->setUpdatesEnabled(false);
    }
    ~UpdatesLock()
    {
        if (m_widget)
            m_widget->setUpdatesEnabled(m_enabled);
    }
    UpdatesLock(const UpdatesLock &) = delete;
    UpdatesLock &operator=(const UpdatesLock &) = delete;

private:
    QPointer<QWidget> m_widget;
    bool m_enabled;
};
