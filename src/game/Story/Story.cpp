/*
 * Plays a captioned slideshow with a single coroutine. Build makes the hidden objects and collects
 * the textures; Enter shows them and starts Go, which moves currentIndex on with each tap, and
 * Exit hides them and stops it. The number of textures found, not of captions, decides how many
 * pages there are.
 */
#include "game/Story/Story.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "game/Flags/Flags.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralScripts/sInput.h"
#include "game/Lib/Lib.h"
#include "game/UI/Common/OrientedRect.h"
#include "game/UI/Common/UIBuild.h"

const std::vector<std::string>& Story::PictureIds() {
    static const std::vector<std::string> ids{"Story_Cooking", "Story_Spatula", "Story_Alone", "Story_Happy"};
    return ids;
}

Story::Story()
    : texts{"A red panda was cooking outside.", "But the spatula flew away!",
            "Now he has to cook \nwith the frying pan alone...", "It's easy!\n...once you get used to it."} {}

Story* Story::Build(engine::GameObject* canvas) {
    using namespace UIBuild;
    engine::GameObject* root = Node("Story", canvas);
    engine::RectOf(*root).StretchToParent();
    auto* story = root->AddComponent<Story>();

    engine::GameObject* backdrop = Node("dark", root);
    engine::RectOf(*backdrop).StretchToParent();
    story->dark = backdrop->AddComponent<engine::Image>();
    story->dark->color = {0.05f, 0.03f, 0.02f, 0.82f};

    // The picture (4:3) with the caption under it.
    engine::GameObject* picture = Node("model", root);
    OrientRect(picture, RectPlacement::Centre({500, 375}, {0, 90}), RectPlacement::Centre({560, 420}, {0, 50}));
    story->model = picture->AddComponent<engine::RawImage>();
    story->model->raycastTarget = false;
    engine::GameObject* captionArea = Node("text", root);
    // The caption clears the picture in both placements: its top is at -175 + 60 = -115 under a
    // picture ending at 90 - 187.5 = -97.5, and at -170 under one ending at -160.
    OrientRect(captionArea, RectPlacement::Centre({500, 120}, {0, -175}), RectPlacement::Centre({800, 90}, {0, -215}));
    story->text = Label(captionArea, "", 30, kWhite, engine::TextAnchor::MiddleCenter);
    engine::RectOf(story->text->gameObject()).StretchToParent();

    // Without a library texes stays empty; Go then has no page to wait on and reaches the flag at
    // once.
    if (Lib* lib = Lib::instance())
        for (const std::string& id : PictureIds())
            if (std::shared_ptr<engine::Sprite> sprite = lib->icon().GetByID(id); sprite && sprite->texture) {
                sprite->texture->wrapMode = engine::WrapMode::Clamp;
                story->texes.push_back(sprite->texture);
            }
    story->SetShown(false);
    return story;
}

void Story::SetShown(bool shown) {
    for (engine::Component* part : {static_cast<engine::Component*>(text.get()), static_cast<engine::Component*>(model.get()),
                                    static_cast<engine::Component*>(dark.get())})
        if (part) part->gameObject().SetActive(shown);
}

void Story::Enter() {
    SetShown(true);
    // Go sets currentIndex back to 0 itself, so entering again midway begins at the first page.
    RestartRoutine("Go", Go());
}

void Story::Exit() {
    SetShown(false);
    StopRoutine("Go");
}

engine::Routine Story::Go() {
    for (currentIndex = 0; currentIndex < int(texes.size()); ++currentIndex) {
        if (engine::RawImage* picture = model.get()) picture->texture = texes[size_t(currentIndex)];
        const std::string caption = currentIndex < int(texts.size()) ? texts[size_t(currentIndex)] : std::string();
        if (engine::Text* shown = text.get()) shown->SetText(caption);
        if (GameEvents::Listening()) GameEvents::Emit(GameEvent("Message").With("panel", "Story").With("text", caption));
        // Taps are not polled during this wait, so a quick tap that turned one page does not turn
        // the next one too. Four pages need at least 0.8 s.
        co_await engine::Seconds(kPageSeconds);
        while (!sInput::click()) co_await engine::NextFrame();
    }
    // Reached only when the loop has run out; an Exit midway leaves the flag as it was.
    if (!Flags::FirstStoryShown()) ++Flags::FirstStoryShown();
}
