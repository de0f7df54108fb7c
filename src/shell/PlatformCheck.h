#pragma once

#include <QString>
#include <QStringList>

// What this platform must offer before the main window may be built.
struct PlatformRequirements
{
    QString sqlDriver = QStringLiteral("QIBASE");   // the master database's driver
    QString kernelDataFolder;                       // the calculation kernel's data
    QStringList kernelDataFiles;                    // files the kernel cannot work without, in that folder
};

// True when the program may run; otherwise shows why in a plain message and answers false. The driver is
// checked first; when it is missing, the kernel's data is not looked at.
bool CheckSystemRequirements(const PlatformRequirements &requirements);
