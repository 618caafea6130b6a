#pragma once
// The typist of one text element: shows a text step by step as TextTypeEffect makes it, with a
// looping typing sound that plays from the first step to the last at each step's volume.
//
//     typist->SetText(page);                 // starts typing (a running typing is replaced)
//     typist->End();                         // the rest appears at the end of the current pause
//     co_await engine::While([&] { return typist->isTyping; });
//
// The steps wait in scaled game time. The typing sound stops however the typing ends: at the
// end, replaced by a new SetText, or cut off with its object.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class TextTypeBehaviour : public engine::Component {
public:
    // The text element typed into (the one beside this component when not set).
    engine::Ref<engine::Text> text;
    // The typing sound (a looping clip); none: typing is silent.
    engine::Ref<engine::AudioSource> audioSource;
    // Typing is under way and pausing between steps.
    bool isTyping = false;
    // The text being typed.
    std::string currentMessage;
    // The typing sound's overall volume, 0..1.
    float volume = 1;

    // Types `str`, replacing any typing under way.
    void SetText(std::string str);
    // Stops the pauses: the remaining steps are shown one after another when the current pause
    // ends, so the whole text stands at once.
    void End() { isTyping = false; }

    void Awake() override;

private:
    engine::Routine CR_Type();
};
