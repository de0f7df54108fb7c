#pragma once

#include <QDate>
#include <QString>

#include <functional>

// What the certificate exports take from outside: today's date, the folder the print program reads from
// and the program that opens a written file. The program installs the desktop's; tests install their own
// so that nothing is started and the date is fixed.
namespace DenaEnvironment {

using Clock = std::function<QDate()>;
// Opens a written file with the program registered for it; false when none could.
using Opener = std::function<bool(const QString &path)>;

QDate today();
// The folder of the exchanged files, with a trailing slash; empty until one is installed.
QString strFolder();
// Opens the file; without an opener, or when it fails, the user is told where the file is.
void pOpen(const QString &path);

// Each answers what it replaced; an empty value restores the default (the system clock, no folder, no opener).
Clock installClock(Clock clock);
QString installFolder(const QString &folder);
Opener installOpener(Opener opener);

} // namespace DenaEnvironment
