/*
 * Gives access to the current World's single set of service references and lists which of them are
 * empty. The set lives in the World's registry, so each World has its own and a reference obtained
 * here must not outlive that World. Current needs a World to exist, while CurrentOrNull also
 * answers when there is none.
 */
#include "game/Services/SceneServices.h"

#include "engine/core/World.h"

SceneServices& SceneServices::Current() { return engine::World::Current().registry.Get<SceneServices>(); }

SceneServices* SceneServices::CurrentOrNull() {
    // Null means only that there is no World; with one, the set is returned even if its fields are
    // still empty.
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &world->registry.Get<SceneServices>() : nullptr;
}

std::vector<std::string> SceneServices::Missing() const {
    std::vector<std::string> missing;
    // A generic lambda, because each field refers to a different type and only its emptiness
    // matters.
    auto check = [&missing](const auto& field, const char* name) {
        if (!field) missing.emplace_back(name);
    };
    // The list is kept by hand: a field without a line here, such as centralMessage, is never
    // reported. Names come out in this order, so with just flip and game empty the result is
    // "game", "flip"; an empty result means every field checked here is set.
    check(saveControl, "saveControl");
    check(routine, "routine");
    check(modalThread, "modalThread");
    check(refresher, "refresher");
    check(audioManager, "audioManager");
    check(orientation, "orientation");
    check(togglableManager, "togglableManager");
    check(focusManager, "focusManager");
    check(gameLanguage, "gameLanguage");
    check(bgm, "bgm");
    check(soundEffects, "soundEffects");
    check(mainCanvas, "mainCanvas");
    check(blocker, "blocker");
    check(fader, "fader");
    check(loadingScreen, "loadingScreen");
    check(fryingPan, "fryingPan");
    check(oil, "oil");
    check(dish, "dish");
    check(stove, "stove");
    check(foodController, "foodController");
    check(foodLibrary, "foodLibrary");
    check(seasonings, "seasonings");
    check(effect, "effect");
    check(sizzleSound, "sizzleSound");
    check(cam, "cam");
    check(sensitivity, "sensitivity");
    check(touchDetector, "touchDetector");
    check(game, "game");
    check(referee, "referee");
    check(tweet, "tweet");
    check(flip, "flip");
    check(uiGame, "uiGame");
    check(stageSelect, "stageSelect");
    check(result, "result");
    check(askDonation, "askDonation");
    check(zoom, "zoom");
    check(linkList, "linkList");
    check(recommend, "recommend");
    check(choices, "choices");
    check(album, "album");
    check(dialogue, "dialogue");
    check(note, "note");
    check(fancyMessage, "fancyMessage");
    check(option, "option");
    check(tutorial, "tutorial");
    check(effectsLayer, "effectsLayer");
    check(autoPlay, "autoPlay");
    check(initializer, "initializer");
    check(devtools, "devtools");
    check(adMob, "adMob");
    check(bannerViewController, "bannerViewController");
    check(interstitialAdController, "interstitialAdController");
    check(rewardedAdController, "rewardedAdController");
    return missing;
}
