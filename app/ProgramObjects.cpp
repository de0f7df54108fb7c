#include "ProgramObjects.h"

#include "LanguageDatabase.h"
#include "MasterDatabaseStartup.h"
#include "TFirebirdDatabase.h"
#include "TKXUndo.h"

#include <memory>

namespace {

// Lives from the main window's creation to its close; the hooks fill and empty it.
struct ProgramObjects
{
    std::unique_ptr<LanguageDatabase> language;
    TKXToolUnRedoObject *undo = nullptr;
    TFirebirdDatabase *masterDatabase = nullptr;
};

} // namespace

MainWindowHooks makeProgramHooks()
{
    auto objects = std::make_shared<ProgramObjects>();
    MainWindowHooks hooks;

    hooks.language.create = [objects](ProgramContext &context) {
        objects->language = std::make_unique<LanguageDatabase>();
        if (!bOpenProgramLanguage(*objects->language, context.folders.program, context.languageCode)) {
            objects->language.reset();
            throw StartUpStepReported();
        }
        context.languageIndex = LanguageDatabase::iLanguageIndex(context.languageCode);
    };
    hooks.language.free = [objects] { objects->language.reset(); };

    hooks.undoStacks.create = [objects](ProgramContext &) { objects->undo = kxCreate<TKXToolUnRedoObject>(); };
    hooks.undoStacks.free = [objects] {
        kxFree(objects->undo);
        objects->undo = nullptr;
    };

    hooks.masterDatabase.create = [objects](ProgramContext &context) {
        const MasterDatabaseSettings settings =
            MasterDatabaseSettings::read(context.folders.program, context.folders.database);
        objects->masterDatabase = oOpenMasterDatabase(nullptr, settings, context.folders.updateScriptFile());
        if (!objects->masterDatabase)
            throw StartUpStepReported();
    };
    hooks.masterDatabase.free = [objects] {
        kxFree(objects->masterDatabase);
        objects->masterDatabase = nullptr;
    };
    return hooks;
}
