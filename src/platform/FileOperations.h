#pragma once

#include <QString>
#include <QStringList>

// Copies a file, or a folder with everything in it, into the target folder (which is created when missing);
// existing files are overwritten without asking. Symbolic links are left out so that a copy never reaches
// outside the source. Files whose name is in skipNames stay behind. False when something could not be copied.
// (Deleting by mask and file names: SystemUtils of the framework.)
bool bCopyFolderInto(const QString &source, const QString &targetFolder, const QStringList &skipNames = {});
