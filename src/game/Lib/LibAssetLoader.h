#pragma once
// How the asset library makes the item of one manifest entry, per item type. The library calls
// LibAssetLoader<T>::Load(entry, lib) once per entry of a list when that list is first used (a
// loader with a Decoded type gets Decode(entry) for every entry side by side first, then
// Load(entry, lib, decoded)); an empty handle means the entry could not be loaded (the loader
// logs why) and it is left out.
// A loader must give the item the entry's id as its name.
//
// By default a type loads itself through a static member
//     static std::shared_ptr<T> LoadLibAsset(const LibEntry& entry);
// A type whose items are referred to otherwise (scene templates through engine::Ref, say)
// specializes LibAssetLoader<T> next to its own declaration, with its own Handle.
#include <memory>
#include <string>

#include "game/Lib/LibEntry.h"

namespace engine {
class AudioClip;
class Object;
struct Sprite;
class Texture2D;
}  // namespace engine
class Lib;

template <class T>
struct LibAssetLoader {
    using Handle = std::shared_ptr<T>;
    static Handle Load(const LibEntry& entry, Lib& /*lib*/) { return T::LoadLibAsset(entry); }
};

// Audio clips: a WAV or OGG file.
template <>
struct LibAssetLoader<const engine::AudioClip> {
    using Handle = std::shared_ptr<const engine::AudioClip>;
    static Handle Load(const LibEntry& entry, Lib& lib);
};

// Icons: a PNG file made into a sprite of the whole image; optional "border" [left, bottom,
// right, top] in pixels and "pixelsPerUnit". The library decodes a list's pictures side by side
// (Decode, on any thread) before it makes them sprites one by one (Load).
template <>
struct LibAssetLoader<engine::Sprite> {
    using Handle = std::shared_ptr<engine::Sprite>;
    struct Decoded {
        std::shared_ptr<engine::Texture2D> texture;  // none when the file is missing or bad
        std::string error;                           // why it is bad
    };
    // Reads and decodes the entry's file; touches no World and logs nothing.
    static Decoded Decode(const LibEntry& entry);
    static Handle Load(const LibEntry& entry, Lib& lib, Decoded decoded);
};

// Data assets: made by the factory the library has for the entry's "type".
template <>
struct LibAssetLoader<engine::Object> {
    using Handle = std::shared_ptr<engine::Object>;
    static Handle Load(const LibEntry& entry, Lib& lib);
};
