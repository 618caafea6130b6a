// tosspan-sim panels OUT_DIR [--size WxH] [--lang en|jp|id]: the result screen and the small
// panels as the player sees them, drawn offscreen one picture each, for judging their look in
// both orientations and every language:
//   result.png          a finished reveal with a new best score (badge and confetti)
//   result_noface.png   the same without a face-up row, no star earned
//   result_counting.png a quarter of a second into the reveal
//   zoom.png            the close-up view's buttons over the zoom camera
//   links.png, recommend.png, donation.png
// Exit status 0, 1 when no picture can be drawn, 2 for bad arguments.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "OffscreenStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/AdMob/AdMob.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/GeneralAsset/Panels/UI_Blocker.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/GeneralScripts/SE.h"
#include "game/Lib/Lib.h"
#include "game/UI/Common/UISprite.h"
#include "game/UI/UI_AskDonation/UI_AskDonation.h"
#include "game/UI/UI_LinkList/UI_LinkList.h"
#include "game/UI/UI_Recommend/UI_Recommend.h"
#include "game/UI/UI_Result/UI_Result.h"
#include "game/UI/UI_Zoom/UI_Zoom.h"

#include "Commands.h"
#include "game/Scripts/Scene/GeneralHosts.h"
#include "game/Services/SceneServices.h"

namespace {

constexpr const char* kUsage = "usage: tosspan-sim panels OUT_DIR [--size WxH] [--lang en|jp|id]\n";

ResultData SampleResult(bool face) {
    ResultData r;
    r.cooked = 0.86f;
    r.burned = 0.08f;
    r.raw = 0.06f;
    r.center = true;
    r.hasFace = face;
    r.facingUp = face ? 1 : 0;
    r.directFire = 6.4f;
    r.CalculateScores();
    return r;
}

ResultData PoorResult() {
    ResultData r;
    r.cooked = 0.03f;
    r.burned = 0.52f;
    r.raw = 0.45f;
    r.center = false;
    r.directFire = 0;
    r.CalculateScores();
    return r;
}

}  // namespace

int RunPanels(int argc, char** argv) {
    std::string out;
    int width = 540, height = 960;
    LanguageType language = LanguageType::En;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
                std::fprintf(stderr, "tosspan-sim panels: --size wants WxH, e.g. 540x960\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) {
            std::string name = argv[++i];
            if (name == "en") language = LanguageType::En;
            else if (name == "jp") language = LanguageType::Jp;
            else if (name == "id") language = LanguageType::Id;
            else {
                std::fprintf(stderr, "tosspan-sim panels: unknown language \"%s\"\n", name.c_str());
                return 2;
            }
        } else if (out.empty() && argv[i][0] != '-') {
            out = argv[i];
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (out.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);

    // A warm kitchen colour where the scene would be; the zoom camera paints a cooler one.
    auto stage = OffscreenStage::Open("panels", width, height, {0.93f, 0.72f, 0.52f, 1});
    if (!stage) return 1;
    int status = 0;
    {
        // Nothing leaves the machine: the donation and store buttons are not pressed here anyway.
        engine::UrlOpener::Override([](const std::string&) { return true; });
        SceneServices& services = SceneServices::Current();
        services.gameLanguage = engine::GameObject::Create("GameLanguage")->AddComponent<GameLanguage>();
        services.gameLanguage->SetCurrentLanguage(language);
        SE::Initialize();

        stage->camera().gameObject().tag = "MainCamera";
        engine::GameObject* zoomObject = engine::GameObject::Create("ZoomCamera");
        auto* zoomCamera = zoomObject->AddComponent<engine::Camera>();
        zoomCamera->backgroundColor = {0.55f, 0.72f, 0.80f, 1};
        zoomObject->tag = "MainCamera";
        zoomObject->SetActive(false);

        engine::GameObject* canvasObject = stage->landscape() ? stage->MakeCanvas({960, 540}, 1.0f)
                                                              : stage->MakeCanvas({540, 960}, 0.0f);
        auto* manager = canvasObject->AddComponent<TogglableManager>();
        services.togglableManager = manager;

        UI_Result* result = UI_Result::Build(canvasObject);
        UI_Zoom* zoom = UI_Zoom::Build(canvasObject);
        zoom->zoomCamera = zoomCamera;
        UI_LinkList* links = UI_LinkList::Build(canvasObject);
        UI_Recommend* recommend = UI_Recommend::Build(canvasObject);
        UI_AskDonation* donation = UI_AskDonation::Build(canvasObject);
        engine::GameObject* blocker = engine::CreateUIObject("Blocker_All", canvasObject);
        engine::RectOf(*blocker).StretchToParent();
        blocker->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
        services.blocker = blocker->AddComponent<UI_Blocker>();
        GeneralHosts::Build();
        // The advertising the zoom panel hides its banner through (no banner is requested here).
        AdMob::Build();
        manager->Initialize();

        auto step = [&](double seconds) { stage->Seconds(seconds); };
        auto shot = [&](const char* name) {
            if (!stage->Shot((std::filesystem::path(out) / name).string())) status = 1;
        };
        auto close = [](UI_Togglable* panel) {
            if (Togglable* t = panel->togglable()) t->SetInvisibleImmediate();
            Togglable::Hide(panel->gameObject().name, "Default", 0);
        };
        step(0.1);

        result->Enter(SampleResult(true), true);
        // The badge blinks off for 0.29 s of every 1.43: stop where it is on.
        step(3.6);
        shot("result.png");
        close(result);
        result->Enter(PoorResult(), false);
        step(2.5);
        shot("result_noface.png");
        close(result);
        result->Enter(SampleResult(true), false);
        step(0.25);
        shot("result_counting.png");
        close(result);

        zoom->Enter(nullptr);
        step(0.5);
        shot("zoom.png");
        zoom->Exit();
        close(zoom);

        links->Enter(nullptr);
        step(0.5);
        shot("links.png");
        close(links);
        recommend->Enter(nullptr);
        step(0.5);
        shot("recommend.png");
        close(recommend);
        donation->Enter();
        step(0.5);
        shot("donation.png");
        close(donation);
    }
    return status;
}
