#include "DesktopServices.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QString>
#include <QUrl>

namespace {

DesktopServices::Opener g_opener;

bool bOpen(const QString &target)
{
    if (g_opener)
        return g_opener(target);
    const QUrl url = QUrl::fromUserInput(target);
    return QDesktopServices::openUrl(url);
}

} // namespace

bool DesktopServices::bOpenDocument(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    return bOpen(QUrl::fromLocalFile(info.absoluteFilePath()).toString());
}

bool DesktopServices::bOpenFolder(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return false;
    return bOpen(QUrl::fromLocalFile(info.absoluteFilePath()).toString());
}

bool DesktopServices::bOpenUrl(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || (parsed.scheme() != QLatin1String("http") && parsed.scheme() != QLatin1String("https")))
        return false;
    return bOpen(parsed.toString());
}

DesktopServices::Opener DesktopServices::installOpener(Opener opener)
{
    return std::exchange(g_opener, std::move(opener));
}
