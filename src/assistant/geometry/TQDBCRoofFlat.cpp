/*
 * Publishes the parapet height as a parameter; the base class builds the levels.
 */
#include "TQDBCRoofFlat.h"

TQDBCRoofFlat::TQDBCRoofFlat(QObject *owner) : TQDBCRoof(owner) {}

void TQDBCRoofFlat::pCreateParamList()
{
    pAddParam(QStringLiteral("nFlapTile"), QStringLiteral("Drempelhöhe"), false);
}

#include "moc_TQDBCRoofFlat.cpp"
