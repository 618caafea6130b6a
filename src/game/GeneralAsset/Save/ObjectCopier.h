#pragma once
// A deep copy through the binary object encoding: encode, decode, return the decoded object.
// Works for every type the encoding carries (PrefsGeneric); any other type does not compile.
#include <optional>

#include "game/GeneralAsset/Save/Node.h"
#include "game/GeneralAsset/Save/PrefsCodec.h"

namespace ObjectCopier {

template <class T>
T Clone(const T& source) {
    static_assert(PrefsSerializable<T>, "The type must be serializable.");
    std::vector<uint8_t> bytes = PrefsGeneric<T>::Encode(source);
    std::optional<T> copy = PrefsGeneric<T>::Decode(bytes);
    return copy ? std::move(*copy) : T{};
}

// A null source gives nothing.
template <class T>
std::optional<T> Clone(const std::optional<T>& source) {
    if (!source) return std::nullopt;
    return Clone(*source);
}

}  // namespace ObjectCopier
