/*
 * Types a message through one routine. SetText stores the message and restarts CR_Type, which
 * pulls steps from TextTypeEffect, shows each one and pauses between them. isTyping is shared: the
 * routine raises it, End() lowers it to drop the remaining pauses, and callers poll it.
 */
#include "game/GeneralAsset/Text/TextTypeBehaviour.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/GeneralAsset/Text/TextTypeEffect.h"

namespace {

// Ends the typing when the typing routine's frame goes away, whether it ran to its end or was
// stopped part-way (its object switched off, say): the sound stops and nobody waits on
// isTyping forever.
class TypingSound {
public:
    TypingSound(TextTypeBehaviour* typist, engine::AudioSource* source) : typist(typist), source(source) {}
    ~TypingSound() {
        if (TextTypeBehaviour* t = typist.get()) t->isTyping = false;
        if (engine::AudioSource* s = source.get(); s && !s->IsDestroyed()) s->Stop();
    }
    TypingSound(const TypingSound&) = delete;
    TypingSound& operator=(const TypingSound&) = delete;
    engine::AudioSource* get() const {
        engine::AudioSource* s = source.get();
        return s && !s->IsDestroyed() ? s : nullptr;
    }

private:
    engine::Ref<TextTypeBehaviour> typist;
    engine::Ref<engine::AudioSource> source;
};

}  // namespace

void TextTypeBehaviour::Awake() {
    if (!text) text = gameObject().GetComponent<engine::Text>();
}

void TextTypeBehaviour::SetText(std::string str) {
    currentMessage = std::move(str);
    RestartRoutine("CR_Type", CR_Type());
}

engine::Routine TextTypeBehaviour::CR_Type() {
    // Declared before isTyping is raised, so every way out of the routine runs its destructor. The
    // source is taken once here; assigning audioSource later affects only the next typing.
    TypingSound sound(this, audioSource.get());
    if (engine::AudioSource* s = sound.get()) {
        s->Play();
        s->SetVolume(volume);
    }
    isTyping = true;
    TextTypeEffect::Sequence steps = TextTypeEffect::Iterate(currentMessage);
    while (steps.MoveNext()) {
        TypeEffectProfile& step = steps.Current();
        // Moving the text out is fine because MoveNext rebuilds it from its own typed part on each
        // step.
        if (engine::Text* t = text.get()) t->SetText(std::move(step.text));
        if (engine::AudioSource* s = sound.get()) s->SetVolume(step.volume * volume);
        // After End() no step waits any more, so the loop runs through to the last step without
        // suspending.
        if (isTyping) co_await engine::Seconds(std::max(step.wait, 0.001f));
    }
    isTyping = false;
    if (engine::AudioSource* s = sound.get()) s->Stop();
}
