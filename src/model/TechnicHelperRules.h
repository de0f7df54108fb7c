#pragma once

#include <QList>

class TQDTechnicHelperGUHeatingDHW;

// Which generator types and which groups of inputs the table method offers, as plain functions of an
// installation's choices, so that the pages only apply them.
namespace TechnicHelperRules {

// The generator types offered for an installation type, in the order the lists show them; none for an
// unknown installation type.
QList<int> generatorTypesFor(int installationType);
// The generator types a peak-load generator may be; none when the installation cannot have one.
QList<int> additionalGeneratorTypesOf(const TQDTechnicHelperGUHeatingDHW &installation);

// What the page of a combined installation shows. Flags given a state (peak-load fields, solar fields,
// storage fields) follow the page's boxes, so they take the box's state.
struct HeatingDHWView
{
    bool distributionTab = false;      // tab "Verteilung"
    bool additionalGroup = false;      // group "Spitzenlasterzeuger"
    bool decentralDHW = false;         // decentral hot-water distribution: its list in place of the pipe inputs
    bool dhwDistribution = false;      // group "Brauchwasser"
    bool heatingDistribution = false;  // group "Heizung" and the system temperature
    bool dhwShare = false;             // hot-water share of the emission
    bool heatingShare = false;         // heating share of the emission
    bool emissionControl = false;      // "Art der Regelung"
    bool emissionGroup = false;        // group "Übergabe"
    bool operationModeAndStorage = false; // "Art der Steuerung" and tab "Speicherung"
    bool solarGroup = false;           // group "Solare Unterstützung"
    bool solarUseWithSolar = false;    // "Art der Unterstützung" while solar support is ticked
};
HeatingDHWView viewOf(const TQDTechnicHelperGUHeatingDHW &installation);

} // namespace TechnicHelperRules
