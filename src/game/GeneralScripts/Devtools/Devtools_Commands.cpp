/*
 * Puts the developer console on its own object, registers it in SceneServices and runs the game's
 * command against the stage library.
 */
#include "game/GeneralScripts/Devtools/Devtools_Commands.h"

#include "engine/core/GameObject.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/Stage.h"
#include "game/Services/SceneServices.h"

Devtools_Commands* Devtools_Commands::Build() {
    auto* devtools = engine::GameObject::Create("Devtools")->AddComponent<Devtools_Commands>();
    SceneServices::Current().devtools = devtools;
    return devtools;
}

void Devtools_Commands::ExRun(const std::vector<std::string>& args) {
    // Empty input or a different first word does nothing and raises no error; words after the
    // first are not read.
    if (args.empty() || !IsCommand(args[0], "UnlockAll")) return;
    Lib* lib = Lib::instance();
    if (!lib) throw Error("no asset library to unlock the stages of");
    for (const auto& stage : lib->stage().GetList())
        if (stage) stage->forceUnlock = true;
}
