#pragma once

#include "ProgramHooks.h"

// The program-wide objects of this build, as hooks of the main window's creation: the language database
// and object, the undo stacks and the master database.
MainWindowHooks makeProgramHooks();
