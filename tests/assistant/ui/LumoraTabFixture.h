#pragma once

// One tab of the assistant page on its own, over the main part of the opened project's first variant,
// with the dialogs scripted and a recording stand-in behind the program's catalogue-factory hook.

#include "AssistantFixture.h"
#include "NullCatalogueFactory.h"
#include "ScriptedDialogs.h"
#include "UserInput.h"

#include "TKXBPConstruction.h"
#include "TKXBPWindow.h"

#include <memory>

// What the catalogue was asked, and the construction its chooser hands out (nil: the user chose nothing).
struct CatalogueLog
{
    QStringList calls;
    TKXBPConstruction *answer = nullptr;
};

class RecordingCatalogue : public NullCatalogueFactory
{
public:
    explicit RecordingCatalogue(CatalogueLog &log) : m_log(log) {}
    TKXBPConstruction *oChooseConstruction(TQDBuildingContainer *) override
    {
        m_log.calls.append(QStringLiteral("choose construction"));
        return m_log.answer;
    }
    void pEditConstruction(TKXBusinessObject *construction) override
    {
        m_log.calls.append(QStringLiteral("edit construction ") + construction->GetaName());
    }
    void pEditTransparentConstruction(TKXBusinessObject *construction) override
    {
        m_log.calls.append(QStringLiteral("edit transparent ") + construction->GetaName());
    }

private:
    CatalogueLog &m_log;
};

template <class Tab> class LumoraTabFixture : public AssistantFixture
{
protected:
    ProjectContextOptions options() override
    {
        ProjectContextOptions made;
        made.makeCatalogueFactory = [this](TQDObjectFactory *) { return std::make_unique<RecordingCatalogue>(catalogue); };
        return made;
    }
    void SetUp() override
    {
        AssistantFixture::SetUp();
        ASSERT_NE(mainPart(), nullptr);
        tab = std::make_unique<Tab>();
        tab->resize(900, 600);
        tab->show();
        tab->pLoad(project(), mainPart());
    }
    void TearDown() override
    {
        tab.reset();
        opened.reset();
        kxFree(catalogue.answer);
    }
    template <class T> T *find(const char *name) const
    {
        T *found = tab->template findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    ScriptedDialogs dialogs;
    CatalogueLog catalogue;
    std::unique_ptr<Tab> tab;
};
