#pragma once

#include "KXProperty.h"
#include "TQDBCUnit.h"

// The storey below the ground floor: one level nBasementHeight under it, with the ground floor's outline.
class TQDBCBasement : public TQDBCUnit
{
    Q_OBJECT
    KX_PROPERTY_DEFAULT(TKXCurrency, nBasementHeight, TKXCurrency(1.0))
public:
    Q_INVOKABLE explicit TQDBCBasement(QObject *owner = nullptr);

    void pCreateParamList() override;
    // The basement level and, from it, the ground floor's lower surfaces (the basement walls, kept with the
    // basement level); nothing for a height of 0 or outside a container whose ground plan has a level.
    void pBuild() override;
};
