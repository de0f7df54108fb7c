#pragma once

#include "DenaEnvironment.h"

#include <QStringList>

#include <memory>

// The test's own DENA folder, day and opener for as long as it lives; the opener records each path and
// reports success. The previous ones come back at the end.
class DenaTestEnvironment
{
public:
    DenaTestEnvironment(const QString &folder, const QDate &today)
        : m_folder(DenaEnvironment::installFolder(folder)),
          m_clock(DenaEnvironment::installClock(today.isValid() ? DenaEnvironment::Clock([today] { return today; })
                                                                 : DenaEnvironment::Clock())),
          m_opener(DenaEnvironment::installOpener([this](const QString &path) {
              opened.append(path);
              return true;
          }))
    {
    }
    ~DenaTestEnvironment()
    {
        DenaEnvironment::installFolder(m_folder);
        DenaEnvironment::installClock(m_clock);
        DenaEnvironment::installOpener(m_opener);
    }
    DenaTestEnvironment(const DenaTestEnvironment &) = delete;
    DenaTestEnvironment &operator=(const DenaTestEnvironment &) = delete;

    QStringList opened;

private:
    QString m_folder;
    DenaEnvironment::Clock m_clock;
    DenaEnvironment::Opener m_opener;
};
