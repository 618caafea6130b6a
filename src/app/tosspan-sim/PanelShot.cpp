// tosspan-sim panel NAME OUT.png [--size WxH] [--at SECONDS] [--lang en|jp|id]
//
// Draws one of the talking panels offscreen over the kitchen backdrop, the way the main canvas
// holds it, SECONDS of game time after it was opened with sample content: "dialogue" (a
// titled message with a small picture, typing), "note" (the same in the middle, with a large
// picture), "banner" (the success banner opening),
// "choices" (a question, an answer with an icon, one in shadow mode, the close button), "autoplay" (the
// automatic mode's log), "tutorial" (the album "First"; "tutorial:ALBUM:PAGE" another album's
// page, from 1) and "story" (its first page). For judging the look in portrait and landscape.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "OffscreenStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/AutoPlay/AutoPlay.h"
#include "game/AutoPlay/UI_AutoPlay.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/GeneralAsset/Panels/UI_Blocker.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/Lib/Lib.h"
#include "game/SL/SL.h"
#include "game/UI/Common/UISprite.h"
#include "game/UI/UI_Choices/UI_Choices.h"
#include "game/UI/UI_Dialogue/UI_Dialogue.h"
#include "game/UI/UI_FancyMessage/UI_FancyMessage.h"
#include "game/UI/UI_Tutorial/UI_Tutorial.h"
#include "game/Story/Story.h"

#include "Commands.h"
#include "StringLibrary.h"
#include "game/Scripts/Scene/GeneralHosts.h"
#include "game/Services/SceneServices.h"

namespace {

// Goes to stderr when the output path is missing, when an argument fits nowhere, and after the
// message about an unknown panel name.
const char* kUsage =
    "usage: tosspan-sim panel dialogue|note|banner|choices|autoplay|tutorial[:ALBUM:PAGE]|story OUT.png [--size WxH] "
    "[--at SECONDS] [--lang en|jp|id]\n";

// Opens `panel` with its sample content; returns false for an unknown name.
bool Open(const std::string& panel, engine::GameObject* canvas) {
    if (panel == "dialogue" || panel == "note") {
        // Both panels take the same profile; the note only adds a large picture to it before the
        // profile is moved into Enter.
        MessageProfile profile(
            {SL::Get(SL::ID::Tutorial_First001) + "$$" + SL::Get(SL::ID::Tutorial_First002)});
        profile.title = "Red Panda";
        profile.sprite = UISprite("Heart");
        if (panel == "dialogue") {
            UI_Dialogue::instance()->Enter(std::move(profile));
        } else {
            // The large picture is a texture, so it is taken out of the sprite. When the sprite is
            // null the field keeps its default and the note still opens.
            if (auto dish = UISprite("Dish")) profile.sprite_large = dish->texture;
            UI_Note::instance()->Enter(std::move(profile));
        }
    } else if (panel == "banner") {
        // The colour is written in 0 to 255 steps and divided down to the 0 to 1 range, so red 216
        // becomes about 0.85.
        UI_FancyMessage::instance()->Enter(SL::Get(SL::ID::FM_Success),
                                           {216 / 255.0f, 62 / 255.0f, 14 / 255.0f, 1});
    } else if (panel == "choices") {
        std::vector<UI_Choices::Entry> entries(3);
        entries[0].title = SL::Get(SL::ID::Yes);
        entries[0].icon = UISprite("Slow_On");
        entries[1].title = SL::Get(SL::ID::Slow);
        entries[1].icon = UISprite("Slow_On");
        entries[1].shadowMode = true;
        entries[2].title = SL::Get(SL::ID::No);
        UI_Choices::instance()->Enter(SL::Get(SL::ID::WatchVideo), entries);
        UI_Choices::instance()->AllowCancel();
    } else if (panel == "autoplay") {
        // This panel and the story are built only when asked for, after RunPanel has already run
        // TogglableManager's Initialize; the other panels exist before that.
        AutoPlay* autoPlay = AutoPlay::Build(canvas);
        autoPlay->Enter();
        AutoPlay::Log("Waiting...");
        AutoPlay::Log("Stage 1-1: tossing the egg", {0.45f, 0.85f, 1, 1});
        AutoPlay::Log("Flip 1 of 1", {1, 0.85f, 0.3f, 1});
        AutoPlay::Log("Serving onto the dish");
        // rfind with position 0 tests only for the prefix, so a name that merely contains
        // "tutorial:" further in does not match.
        AutoPlay::Log("Cleared: 123 points", {0.5f, 1, 0.45f, 1});
    } else if (panel == "tutorial" || panel.rfind("tutorial:", 0) == 0) {
        std::string album = "First";
        int page = 1;
        // "tutorial:" is 9 characters, so a name no longer than that keeps the album "First" and
        // page 1. "tutorial:Basics:3" leaves "Basics:3", with the colon at 6, giving the album
        // "Basics" and page 3. Without a second colon the whole rest is the album. Text that is
        // not a number reads as 0 and is raised to 1.
        if (panel.size() > 9) {
            const std::string rest = panel.substr(9);
            const size_t colon = rest.find(':');
            album = rest.substr(0, colon);
            if (colon != std::string::npos) page = std::max(1, std::atoi(rest.c_str() + colon + 1));
        }
        UI_Tutorial* tutorial = UI_Tutorial::instance();
        tutorial->Enter(album);
        // Shift gets a distance from the first page, not a page number: page 3 moves by 2 and page
        // 1 by 0. It is skipped when isProcessing is not set after Enter.
        if (tutorial->isProcessing) tutorial->Shift(page - 1);
    } else if (panel == "story") {
        Story::Build(canvas)->Enter();
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Reads the arguments, builds the panels on a fresh stage, opens the one asked for, lets time pass
// and takes the picture. Returns 2 for bad arguments or an unknown panel, 1 when the stage cannot
// be opened or the picture cannot be saved, otherwise 0.
int RunPanel(int argc, char** argv) {
    std::string panel, out;
    int width = 540, height = 960;
    // Negative means not given; a negative --at therefore gets the panel's default time as well.
    double at = -1;
    LanguageType language = LanguageType::En;
    for (int i = 0; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
                std::fprintf(stderr, "tosspan-sim panel: --size wants WxH, e.g. 540x960\n");
                return 2;
            }
        } else if (arg == "--at" && i + 1 < argc) {
            at = std::atof(argv[++i]);
        } else if (arg == "--lang" && i + 1 < argc) {
            if (!sim::ParseLanguage(argv[++i], language)) {
                std::fprintf(stderr, "tosspan-sim panel: unknown language \"%s\"\n", argv[i]);
                return 2;
            }
        } else if (panel.empty() && arg[0] != '-') {
            // The first plain argument is the panel and the second the output path. A third one,
            // an unknown option, or an option at the end without its value falls through to the
            // usage text.
            panel = arg;
        } else if (out.empty() && arg[0] != '-') {
            out = arg;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    // The path is filled only after the panel name, so this check covers a missing name too.
    if (out.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The default moment depends on the panel: 0.3 s catches the banner while it opens, 1.2 s
    // leaves the dialogue and the note time to type some text. Choices, autoplay and every form of
    // tutorial get 0.6 s.
    if (at < 0) at = panel == "banner" ? 0.3 : panel == "dialogue" || panel == "note" ? 1.2 : panel == "story" ? 0.3 : 0.6;

    auto stage = OffscreenStage::Open("panel", width, height, {1.0f, 0.86f, 0.70f, 1});
    if (!stage) return 1;
    int status = 0;
    {
        SceneServices& services = SceneServices::Current();
        // The language is set before the panels are built and before Open looks up the sample
        // strings.
        services.gameLanguage = engine::GameObject::Create("GameLanguage")->AddComponent<GameLanguage>();
        services.gameLanguage->SetCurrentLanguage(language);

        // The reference size turns with the picture, and 0.5 weighs width and height equally. A
        // 1920x1080 picture against 960x540 has a ratio of 2 both ways. A square picture counts as
        // portrait.
        engine::GameObject* canvasObject =
            stage->MakeCanvas(stage->landscape() ? glm::vec2(960, 540) : glm::vec2(540, 960), 0.5f);
        services.togglableManager = canvasObject->AddComponent<TogglableManager>();
        UI_Dialogue::Build(canvasObject);
        UI_Note::Build(canvasObject);
        UI_FancyMessage::Build(canvasObject);
        UI_Choices::Build(canvasObject);
        UI_Tutorial::Build(canvasObject);
        // The blocker covers the whole canvas, but its image has zero alpha, so it does not tint
        // the picture.
        engine::GameObject* blocker = engine::CreateUIObject("Blocker_All", canvasObject);
        engine::RectOf(*blocker).StretchToParent();
        blocker->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
        services.blocker = blocker->AddComponent<UI_Blocker>();
        GeneralHosts::Build();
        // One frame runs between building the panels and initialising their manager, and the panel
        // is opened only after both.
        stage->world().Step(1.0 / 60);
        TogglableManager::instance()->Initialize();

        // The name is checked only here, so an unknown one is reported after the whole stage has
        // been set up, and no file is written.
        if (!Open(panel, canvasObject)) {
            std::fprintf(stderr, "tosspan-sim panel: no panel \"%s\"\n", panel.c_str());
            std::fputs(kUsage, stderr);
            status = 2;
        } else {
            engine::World& world = stage->world();
            // Measured from the current clock, because the frame stepped above has already moved
            // it. The small tolerance in the loop keeps rounding from adding a frame: at normal
            // speed 0.3 s takes 18 steps. With --at 0 no step runs after the panel opens.
            const double until = world.time.time + at;
            while (world.time.time < until - 1e-9) world.Step(1.0 / 60);
            if (!stage->Shot(out)) status = 1;
        }
    }
    return status;
}
