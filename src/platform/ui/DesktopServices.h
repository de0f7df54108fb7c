#pragma once

#include <functional>

class QString;

// Opens documents, folders and web addresses with the programs the desktop associates with them.
// Tests install an opener of their own, so nothing is started while tests run.
namespace DesktopServices {
using Opener = std::function<bool(const QString &target)>;

// Opens a local file or folder; false when it does not exist or nothing could open it.
bool bOpenDocument(const QString &path);
bool bOpenFolder(const QString &path);
// Opens an http(s) address; other schemes are refused.
bool bOpenUrl(const QString &url);
// Replaces the opener (an empty one restores the desktop's); answers the one it replaced.
Opener installOpener(Opener opener);
}
