#pragma once

#include "KXProperty.h"
#include "TQDBCRoof.h"

// Flat roof: the base level, and the parapet when nFlapTile is set; its top outline is the roof.
class TQDBCRoofFlat : public TQDBCRoof
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nFlapTile)
public:
    Q_INVOKABLE explicit TQDBCRoofFlat(QObject *owner = nullptr);

    void pCreateParamList() override;

protected:
    TKXCurrency nKneeHeight() const override { return m_nFlapTile; }
    void pBuildSlices(const TQDBCHorizontalLevel *, const TQDBCGroundPlan *) override {}
};
