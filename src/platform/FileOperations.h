#pragma once

#include <QString>
#include <QStringList>

// Copies a file, or a folder with everything in it, into the target folder (which is created when missing);
// existing files are overwritten without asking. Symbolic links are left out so that a copy never reaches
// outside the source. Files whose name is in skipNames stay behind. False when something could not be copied.
bool bCopyFiles(const QString &source, const QString &targetFolder, const QStringList &skipNames = {});
// Deletes every file of the folder whose name matches the wildcard mask; false when none matched.
bool bDeleteFiles(const QString &folder, const QString &mask);
// The file name without folder and without the part from its last dot.
QString strFileNameWithoutExt(const QString &fileName);
