#pragma once

#include "PlatformCheck.h"
#include "ProgramHooks.h"

class QApplication;
class SingleInstance;
class TFormmZuzAre;

struct StartUpOptions
{
    FolderRoots roots = FolderRoots::fromSystem();
    MainWindowHooks hooks;
    PlatformRequirements requirements;
    QString instanceName;   // empty: the user's own single-instance socket
};

// The program's start: single instance, splash, platform check, main window, message loop. Answers the
// process's exit code; a second start answers 0 once the running instance has its argument.
int iRunProgram(QApplication &app, StartUpOptions options);

// What a later start hands over goes to the window, which takes it once no dialog is open.
void pConnectHandOver(SingleInstance &instance, TFormmZuzAre &window);
