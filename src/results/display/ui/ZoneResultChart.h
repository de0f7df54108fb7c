#pragma once

#include <QByteArray>
#include <QString>

class TQDZone;

// The zone's result picture: the monthly chart of one energy kind ("Primärenergie") drawn by a result
// charts frame made for the purpose, without any page, as PNG bytes.
namespace ZoneResultChart {

QByteArray pngOfZone(const TQDZone *zone, const QString &chart);

// Makes the zones draw their picture with pngOfZone; the program calls it once at start-up.
void install();

} // namespace ZoneResultChart
