#pragma once

#include "TQDObject.h"

class TQDProject;

// The projects stored in the master database: one record per row of the project table. Every read
// replaces the list. Made once by the catalogue factory when the program starts; its page is the stored
// projects' page of the start page.
class TQDProjects : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDProjects(QObject *owner = nullptr);

    // A new record below the list, made through the factory: loading (nothing is written while it is
    // filled) and not numbered until it is saved.
    TQDProject *oCreateProject();

    void pLoadFromStrings(const NameValueList &lines) override;

protected:
    void pInit() override;
    void pBeforeRead() override;

private:
    TQDProject *oMakeProject();
};
