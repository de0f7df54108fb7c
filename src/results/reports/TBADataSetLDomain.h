#pragma once

#include "KXProperty.h"
#include "ReportTables.h"
#include "TKXBADataSet.h"

#include "TQDLighteningDomain.h"

#include <QPointer>

// The data set of a lighting domain: the domain, its light and the light's artificial lighting, the texts of
// their settings and the table "Tabelle_LD".
class TBADataSetLDomain : public TKXBADataSet
{
    Q_OBJECT
    // Kept for templates that ask for it: never set.
    KX_PROPERTY(QString, aDayLightControlType)
    KX_PROPERTY(QString, aPresenceControlType)
    KX_PROPERTY(QString, aEmLevel)
    KX_PROPERTY(QString, aLightingType1)
    KX_PROPERTY(QString, aLamp1)
    KX_PROPERTY(QString, aArtificialLightingMode1)
    KX_PROPERTY(QString, aRoomIndex1)
public:
    Q_INVOKABLE explicit TBADataSetLDomain(QObject *owner = nullptr);
    // Stores the domain and fills the data set.
    void pSetObject(TQDLighteningDomain *domain);
    bool pFill() override;

    static TQDLighteningArtificialLight *oArtificialLightOf(const TQDLighteningDomain *domain);
    // The rows of the domain's grid and of its artificial light's grid as they stand.
    static QList<ReportTables::Row> oDomainRows(const TQDLighteningDomain *domain);
    static QList<ReportTables::Row> oArtificialLightRows(const TQDLighteningArtificialLight *light);

private:
    QPointer<TQDLighteningDomain> m_domain;
};
