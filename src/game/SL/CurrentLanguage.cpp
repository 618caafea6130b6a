/*
 * Holds one program-wide pair of callbacks that Connect replaces and Get and Set forward to; while
 * they are empty, Get gives nothing and Set gives false.
 */
#include "game/SL/CurrentLanguage.h"

#include <utility>

namespace {
// Function-local, so it exists even when Connect runs during another file's static initialisation.
CurrentLanguage::Holder& Connected() {
    static CurrentLanguage::Holder holder;
    return holder;
}
}  // namespace

std::optional<LanguageType> CurrentLanguage::Get() {
    const Holder& holder = Connected();
    return holder.get ? holder.get() : std::nullopt;
}

bool CurrentLanguage::Set(LanguageType language) {
    const Holder& holder = Connected();
    return holder.set && holder.set(language);
}

bool CurrentLanguage::Connect(Holder holder) {
    Connected() = std::move(holder);
    return true;
}
