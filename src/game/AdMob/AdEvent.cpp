/*
 * Forwards an advertisement's outcome as a game event while GameEvents is listening.
 */
#include "game/AdMob/AdEvent.h"

#include "game/GeneralAsset/Basics/GameEvents.h"

void EmitAdEvent(std::string_view kind, std::string_view event) {
    if (GameEvents::Listening()) GameEvents::Emit(GameEvent("Ad").With("kind", kind).With("ad", event));
}
