#pragma once

#include "TQDObject.h"

#include <QList>
#include <QPointer>

class TQDBasicCircuits;
class TQDCircuits;
class TQDCircuitsTechnic;
class TQDGenerationUnits;
class TQDTechnic;
class TQDZone;
class TQDZones;

// The structure diagram's node in a variant's navigation: it stands beside the zone list and the technics
// of a building and finds them for the page that draws the plant. It stores nothing and changes nothing.
class TQDStructurViewer : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDStructurViewer(QObject *owner = nullptr);

    // The language's caption of the class, without a number: there is one viewer per building.
    void pSetDefaultName() override;

    // The sibling zone list and technics; nil when missing.
    TQDZones *oGetZones() const;
    TQDTechnic *oGetTechnic() const;
    // The technics' children of exactly these classes; nil without technics or child.
    TQDCircuits *oGetCircuits() const;
    TQDCircuitsTechnic *oGetTechnicCircuits() const;
    TQDGenerationUnits *oGetGenerationUnits() const;

    // The building's zones as of the last showing (children of exactly the zone class, in list order); a
    // zone deleted since then is left out.
    QList<TQDZone *> zones() const;

protected:
    void pInit() override;
    void pDone() override;
    // Refills the zone list before the page shows.
    void pBeforeShow() override;

private:
    QList<QPointer<TQDZone>> m_zones;
};
