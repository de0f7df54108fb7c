#pragma once

#include <QObject>

// Told when the project was written, by whichever road ("Speichern", "Speichern als", "Speichern in DB"):
// saving leaves the page's fields first, so every page's edits are in the written project and no page has
// anything of its own left to save.
class ProjectSavedNotice : public QObject
{
    Q_OBJECT
public:
    static ProjectSavedNotice *instance();

signals:
    void saved();
};
