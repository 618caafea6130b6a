#pragma once
// The picture story: four pages, a picture with a caption each, over a darkened screen. Each
// page waits at least 0.2 s and then for a tap; after the last one the flag FirstStoryShown is
// set (once). The story stays on screen until Exit. The game's own flow does not start it.
//
//     Story* story = Story::Build(canvas);   // the pictures "Story_Cooking" ... from the library
//     story->Enter();
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine

class Story : public engine::Component {
public:
    // Seconds a page is shown before a tap can turn it.
    static constexpr float kPageSeconds = 0.2f;
    // The library's pictures of the four pages, in order.
    static const std::vector<std::string>& PictureIds();

    engine::Ref<engine::RawImage> model;  // the picture
    engine::Ref<engine::Image> dark;      // the darkened screen behind it
    std::vector<std::shared_ptr<engine::Texture2D>> texes;  // the pages' pictures
    std::vector<std::string> texts;       // the captions (at least as many as pictures)
    engine::Ref<engine::Text> text;       // the caption shown
    int currentIndex = 0;

    // The captions are set as the component is made.
    Story();

    // The story's object "Story" under `canvas`, hidden, with the pictures of PictureIds() from
    // the library (a missing one is logged and left out).
    static Story* Build(engine::GameObject* canvas);

    // Shows the picture, the caption and the backdrop and (re)starts the pages.
    void Enter();
    // Hides the three and stops the pages.
    void Exit();

private:
    engine::Routine Go();
    void SetShown(bool shown);
};
