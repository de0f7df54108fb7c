#pragma once

#include "InMemoryLanguage.h"

// The language object on the program's own language texts; language 0 is German.
struct ProgramLanguage : InMemoryLanguage
{
    ProgramLanguage() : InMemoryLanguage(QStringLiteral(KX_SOURCE_DATA_DIR "/language/Kaltrex18599.xml"), 0) {}
};
