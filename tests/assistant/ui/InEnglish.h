#pragma once

#include "InMemoryLanguage.h"

#include <QString>

// An assistant fixture with the program's language set to English before the project opens, as at a start
// in English.
template <class Fixture>
class InEnglish : public Fixture
{
protected:
    void SetUp() override
    {
        this->contextOptions.language = english.language;
        Fixture::SetUp();
    }
    InMemoryLanguage english{QStringLiteral(KX_SOURCE_DATA_DIR "/language/Kaltrex18599.xml"), 1};
};
