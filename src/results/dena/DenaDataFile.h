#pragma once

#include <QString>

class IniFile;
class TQDEnEVAusweis;
class TQDObjectFactory;

// The data file "dena.depa" that the certificate print program reads: the certificate's statements, the
// project's address and issuer and, when the certificate rests on demand, the calculated results per square
// metre of the building's net floor area.
namespace DenaDataFile {

inline constexpr const char *kFileName = "dena.depa";

// Writes the sections into the file in memory; the caller has checked the results.
void pFill(IniFile &file, const TQDEnEVAusweis *certificate, TQDObjectFactory *factory);

// The whole export: without valid results nothing is written and the user is told why; otherwise the file
// (and the building photo beside it, when it is a JPEG) replaces the previous one and is opened.
void pExport(TQDEnEVAusweis *certificate);

// The information shown when the current variant has no valid results.
void pShowCalculationFailed();

} // namespace DenaDataFile
