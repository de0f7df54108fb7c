#pragma once

#include "ProgramHooks.h"
#include "ProjectServices.h"

class ProjectKernelFactory;
class TQDReportObjectFactory;

// The program-wide objects of this build, as hooks of the main window's creation: the language database
// and object, the undo stacks, the master database and the calculation kernel (freed last).
MainWindowHooks makeProgramHooks();

// The kernel factory the kernel step made, which every opened project is given
// (ProjectContextOptions::kernelFactory); nil while none is running.
ProjectKernelFactory *programKernelFactory();

// What the program hands every project it opens: its kernel factory, its version (the build decides which
// upgrade steps an older project runs), its name for dialog titles.
ProjectContextOptions programProjectOptions();

// The report factory of the open project, made when the project has been opened and freed with it; nil
// without an open project.
TQDReportObjectFactory *programReportFactory();
