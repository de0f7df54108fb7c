#pragma once

#include <QObject>

#include <functional>

class TQDObjectFactory;

// "Einlesen" of the main window: an online survey file into the open project, or into a new one opened for
// it. The open project is read when a command runs, from the window's own member, so that this object lives
// as long as the window and never holds a closed project.
class OnlineImportCommands : public QObject
{
    Q_OBJECT
public:
    // Opens a new project for the survey; the window's project member holds it afterwards.
    using OpenProject = std::function<void()>;

    OnlineImportCommands(TQDObjectFactory *const &factory, OpenProject openSurveyProject, QObject *parent);

    // demand reads the building survey into the modelling assistant, otherwise the consumption survey
    // takes it.
    void pImport(bool demand);

private:
    TQDObjectFactory *const &m_factory;
    OpenProject m_openSurveyProject;
};
