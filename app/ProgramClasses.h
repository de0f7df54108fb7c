#pragma once

// Registers every library's classes and page adapters of this build in one explicit list, and installs the
// pages that the shell reaches through hooks. The program's main() and the tests of the assembled program
// call it once before the main window is made.
void registerProgramClasses();
