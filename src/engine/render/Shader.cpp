/*
 * Keeps two process-wide tables, one of shaders by name and one of property names by id, each
 * behind its own mutex. The first use of the shader table fills it with the built-in shaders, and
 * Register adds to it. Global values are different: they belong to the current World, and their
 * setters and getters turn the name into an id before touching that World's sheet.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Shaders live for the whole process (never freed), so every pointer handed out stays valid.
struct ShaderLibrary {
    std::mutex mutex;
    // Each shader has its own allocation, so growing the vector moves the owning pointers but not
    // the shaders that callers point to.
    std::vector<std::unique_ptr<Shader>> shaders;

    // The caller must already hold the mutex. Register needs this form because std::mutex is not
    // recursive: calling FindQuietly there would lock it a second time.
    const Shader* FindLocked(std::string_view name) const {
        for (const auto& s : shaders)
            if (s->name() == name) return s.get();
        return nullptr;
    }
};

ShaderLibrary& Library() {
    // The language runs a static's initialiser once, with other threads waiting for it, so the
    // built-in shaders can be added without taking the mutex.
    static ShaderLibrary* library = [] {
        auto* made = new ShaderLibrary;
        for (ShaderDesc& desc : BuiltinShaderDescs())
            made->shaders.push_back(std::make_unique<Shader>(std::move(desc)));
        return made;
    }();
    return *library;
}

struct PropertyNames {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    static PropertyNames* names = new PropertyNames;
    return *names;
}

// The sheet is looked up on every call, so after a change of current World the same name reads and
// writes the new World's values.
PropertySheet& Globals() {
    return World::Current().registry.Get<ShaderGlobals>().values;
}

}  // namespace

const Shader* Shader::FindQuietly(std::string_view name) {
    ShaderLibrary& library = Library();
    std::lock_guard lock(library.mutex);
    return library.FindLocked(name);
}

const Shader* Shader::Find(std::string_view name) {
    // FindQuietly has let go of the library's lock by the time the error is logged.
    const Shader* found = FindQuietly(name);
    if (!found) Log::Error("Shader " + std::string(name) + " not found.");
    return found;
}

const Shader* Shader::Register(ShaderDesc desc) {
    if (desc.passes.empty()) {
        Log::Error("Shader " + desc.name + " has no passes; not registered");
        return nullptr;
    }
    ShaderLibrary& library = Library();
    std::lock_guard lock(library.mutex);
    // The search and the insertion share one lock, so two threads registering the same name cannot
    // both add it.
    if (const Shader* existing = library.FindLocked(desc.name)) {
        Log::Warning("Shader " + desc.name + " registered twice; the first one stays");
        return existing;
    }
    library.shaders.push_back(std::make_unique<Shader>(std::move(desc)));
    return library.shaders.back().get();
}

const Shader* Shader::ErrorShader() {
    return FindQuietly(BuiltinShader::InternalError);
}

int Shader::PropertyToID(std::string_view name) {
    PropertyNames& table = Names();
    std::lock_guard lock(table.mutex);
    auto it = table.ids.find(std::string(name));
    if (it != table.ids.end()) return it->second;
    // The id is the index the name is about to take in names: the first name gets 0, the next 1.
    // PropertyName relies on this, so names must never be removed or reordered.
    const int id = int(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    // The function returns a reference, so the fallback for an unknown id has to outlive the call.
    static const std::string unknown;
    PropertyNames& table = Names();
    std::lock_guard lock(table.mutex);
    return id >= 0 && size_t(id) < table.names.size() ? table.names[size_t(id)] : unknown;
}

int Shader::FindPass(std::string_view passName) const {
    // If two passes share a name, the earlier one is returned.
    for (size_t i = 0; i < desc.passes.size(); ++i)
        if (desc.passes[i].name == passName) return int(i);
    return -1;
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
    Globals().SetFloat(PropertyToID(name), value);
}

void Shader::SetGlobalVector(std::string_view name, const glm::vec4& value) {
    Globals().SetVector(PropertyToID(name), value);
}

void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value) {
    Globals().SetTexture(PropertyToID(name), std::move(value));
}

float Shader::GetGlobalFloat(std::string_view name) {
    // Asking for a name nobody has used still gives it an id; the sheet then finds no value and
    // the zero default is returned.
    const PropertyValue* v = Globals().Find(PropertyToID(name));
    return v ? v->asFloat() : 0.0f;
}

glm::vec4 Shader::GetGlobalVector(std::string_view name) {
    const PropertyValue* v = Globals().Find(PropertyToID(name));
    return v ? v->vector : glm::vec4(0);
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view name) {
    const PropertyValue* v = Globals().Find(PropertyToID(name));
    return v ? v->texture : nullptr;
}

}  // namespace engine
