#pragma once

#include "InMemoryLanguage.h"

// The language object on a small language database of the tests.
struct FactoryLanguage : InMemoryLanguage
{
    FactoryLanguage() : InMemoryLanguage(QStringLiteral(KX_TEST_DATA_DIR "/factory/language.xml")) {}
};
