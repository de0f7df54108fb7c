#pragma once

#include "PageAdapterOf.h"
#include "TFrameQDParent.h"

class PageBinder;
class TQDSPRoom;
class TFrameQDGuiSPRoom;

// Adapter of a summer heat protection room: one page for all rooms.
class TBASPRoom : public PageAdapterOf<TFrameQDGuiSPRoom>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBASPRoom(QObject *owner = nullptr);
};

// The values of one room. Each written value (but the description) makes the tree page around it reload,
// so that the room's solar input values shown there follow the input.
class TFrameQDGuiSPRoom : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameQDGuiSPRoom(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;

    TQDSPRoom *oGetRoom() const;
    PageBinder *oGetBinder() const { return m_binder; }

private:
    void OnWritten(QWidget *control);

    PageBinder *m_binder;
};

// Reloads the summer heat protection tree page that hosts the page, if any.
void pRefreshSolarProtectionOwner(QWidget *page);
