#pragma once

#include <QString>

#include <functional>

class IniFile;
class TQDEnEVAusweis;
class ProjectContext;

// The data file "dena.depa" that the certificate print program reads: the certificate's statements, the
// project's address and issuer and, when the certificate rests on demand, the calculated results per square
// metre of the building's net floor area.
namespace DenaDataFile {

inline constexpr const char *kFileName = "dena.depa";

// Writes the sections into the file in memory; the caller has checked the results.
void pFill(IniFile &file, const TQDEnEVAusweis *certificate, const ProjectContext *context);

// The whole export: without valid results nothing is written and the user is told why; otherwise the file
// (and the building photo beside it, when it is a JPEG) replaces the previous one and is opened.
void pExport(TQDEnEVAusweis *certificate);

// Writes the section "Energieverbrauch" of a certificate that rests on consumption; installed by the
// consumption survey's reports (without it the section is left out).
using ConsumptionWriter = std::function<void(IniFile &file, const ProjectContext *context)>;
void pInstallConsumptionWriter(ConsumptionWriter writer);

// The information shown when the current variant has no valid results.
void pShowCalculationFailed();

} // namespace DenaDataFile
