// GPU copies of meshes, textures and render targets for the GL backend.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlInternal.h"

namespace engine::gl {

// Needs the context current. The lists are cleared after deletion because GL may reuse a freed
// name, and deleting it a second time would destroy the new object.
void Trash::Empty() {
    if (!buffers.empty()) glDeleteBuffers(GLsizei(buffers.size()), buffers.data());
    if (!textures.empty()) glDeleteTextures(GLsizei(textures.size()), textures.data());
    if (!framebuffers.empty()) glDeleteFramebuffers(GLsizei(framebuffers.size()), framebuffers.data());
    if (!renderbuffers.empty()) glDeleteRenderbuffers(GLsizei(renderbuffers.size()), renderbuffers.data());
    if (!vertexArrays.empty()) glDeleteVertexArrays(GLsizei(vertexArrays.size()), vertexArrays.data());
    buffers.clear();
    textures.clear();
    framebuffers.clear();
    renderbuffers.clear();
    vertexArrays.clear();
}

// Destructors only queue names: they may run where no context is current (an asset dropped
// by game code); the backend frees the queue at its next frame.
MeshBuffers::~MeshBuffers() {
    // The lock fails once the backend is gone; the names are then left to the context's
    // destruction.
    if (auto bin = trash.lock()) {
        bin->vertexArrays.push_back(vertexArray);
        for (GLuint b : vertexBuffers)
            if (b) bin->buffers.push_back(b);
        bin->buffers.push_back(indexBuffer);
    }
}

TextureObject::~TextureObject() {
    if (auto bin = trash.lock()) bin->textures.push_back(texture);
}

TargetObject::~TargetObject() {
    if (auto bin = trash.lock()) {
        bin->textures.push_back(texture);
        bin->framebuffers.push_back(framebuffer);
        // Zero for a target made without depth, so there is nothing to hand back.
        if (depthBuffer) bin->renderbuffers.push_back(depthBuffer);
    }
}

namespace {

// The smaller levels of a mipmapped texture, each the 2x2 average of the one above (rounded), made
// here rather than by glGenerateMipmap: on a software renderer that call compiled a blit the
// first time and cost milliseconds per texture, a tenth of a second at the game's first frame.
void UploadMipmaps(const Texture2D& image) {
    const Color32* above = image.GetPixels32().data();  // the level above: the picture, then ours
    std::vector<Color32> level;
    int width = image.width(), height = image.height();
    // Runs down to 1 x 1, since GL treats a mipmapped texture as incomplete if a level is missing.
    // An 8 x 2 picture gets 4 x 1, 2 x 1 and 1 x 1 as levels 1 to 3.
    for (int index = 1; width > 1 || height > 1; ++index) {
        // Halves rounding down but not below 1, which is the size GL requires of each level.
        const int w = std::max(1, width / 2), h = std::max(1, height / 2);
        std::vector<Color32> next(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y) {
            // Clamping matters once a side has shrunk to 1: both rows are then row 0, which counts
            // twice instead of being read past the end.
            const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
            for (int x = 0; x < w; ++x) {
                const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
                // Widened to 32-bit channels, because four bytes can add up to 1020.
                auto at = [&](int px, int py) { return glm::uvec4(above[size_t(py) * width + px]); };
                const glm::uvec4 sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
                // Adding 2 rounds to nearest: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives 11,
                // where 43 / 4 would give 10.
                next[size_t(y) * w + x] = Color32((sum + 2u) / 4u);
            }
        }
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, next.data());
        // The new level must stay alive while the next one is averaged from it. The move frees the
        // old pixels that `above` pointed to, so `above` is set again at once, and the width it is
        // indexed by changes along with it.
        level = std::move(next);
        above = level.data();
        width = w;
        height = h;
    }
}

// The slot's GPU copy if it is a T made by this backend, otherwise null. An empty slot, another
// type or another generation all give null, and the callers then make a new copy.
template <class T>
T* Ours(const GpuSlot& slot, unsigned generation) {
    auto* resource = dynamic_cast<T*>(slot.get());
    return resource && resource->generation == generation ? resource : nullptr;
}

// Replaces the buffer's whole store, so the array may have grown or shrunk since the last upload.
template <class T>
void Upload(GLuint buffer, const std::vector<T>& data, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(T)), data.data(), usage);
}

}  // namespace

// Finds or makes the mesh's buffers, then uploads just the channels whose stamps moved. Returns
// with the mesh's vertex array bound; the reference stays valid while the mesh's slot holds this
// copy.
MeshBuffers& PrepareMesh(const Mesh& mesh, unsigned generation, const std::shared_ptr<Trash>& trash) {
    MeshBuffers* buffers = Ours<MeshBuffers>(mesh.gpu(), generation);
    if (!buffers) {
        auto made = std::make_unique<MeshBuffers>();
        made->generation = generation;
        made->trash = trash;
        glGenVertexArrays(1, &made->vertexArray);
        glGenBuffers(4, made->vertexBuffers.data());
        glGenBuffers(1, &made->indexBuffer);
        // Taken before the move hands ownership to the slot; the object itself stays where it is.
        buffers = made.get();
        mesh.gpu().Set(std::move(made));  // a copy of an earlier backend, if any, is dropped
    }
    const GLenum usage = mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // Bound before anything below, because attribute pointers, their enable flags and the index
    // buffer binding are recorded in the vertex array that is current.
    glBindVertexArray(buffers->vertexArray);
    // True (once) when the array changed since our last upload.
    auto stale = [&](Mesh::Channel c) {
        // Recording the stamp here means a caller that gets true has to upload, as the next call
        // will say false.
        unsigned long long& uploaded = buffers->uploaded[size_t(c)];
        if (uploaded == mesh.changeStamp(c)) return false;
        uploaded = mesh.changeStamp(c);
        return true;
    };
    // Attribute locations 0..3 match the vertex stage's declarations (see Shader.h).
    auto attach = [&](int location, int components, bool present) {
        // Draw reads this flag to decide which attributes need a constant.
        buffers->hasChannel[size_t(location)] = present;
        if (present) {
            // glVertexAttribPointer remembers the buffer bound at this moment, so the right one is
            // bound just before it. Stride 0 means the elements are tightly packed.
            glBindBuffer(GL_ARRAY_BUFFER, buffers->vertexBuffers[size_t(location)]);
            glEnableVertexAttribArray(GLuint(location));
            glVertexAttribPointer(GLuint(location), components, GL_FLOAT, GL_FALSE, 0, nullptr);
        } else {
            glDisableVertexAttribArray(GLuint(location));
        }
    };
    if (stale(Mesh::Channel::Positions)) {
        Upload(buffers->vertexBuffers[0], mesh.vertices(), usage);
        attach(0, 3, true);
    }
    if (stale(Mesh::Channel::Normals)) {
        // An array that was emptied keeps its old buffer contents, but attach switches the
        // attribute off, so they are not read.
        if (!mesh.normals().empty()) Upload(buffers->vertexBuffers[1], mesh.normals(), usage);
        attach(1, 3, !mesh.normals().empty());
    }
    if (stale(Mesh::Channel::Colors)) {
        if (!mesh.colors().empty()) Upload(buffers->vertexBuffers[2], mesh.colors(), usage);
        attach(2, 4, !mesh.colors().empty());
    }
    if (stale(Mesh::Channel::Uvs)) {
        if (!mesh.uv().empty()) Upload(buffers->vertexBuffers[3], mesh.uv(), usage);
        attach(3, 2, !mesh.uv().empty());
    }
    if (stale(Mesh::Channel::Triangles)) {
        // The element buffer binding is part of the vertex array's state.
        static_assert(sizeof(int) == sizeof(GLuint));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers->indexBuffer);
        // Indices keep the static hint even on a dynamic mesh.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.triangles().size() * sizeof(GLuint)),
                     mesh.triangles().data(), GL_STATIC_DRAW);
    }
    return *buffers;
}

// An existing target is returned without being bound, while a new one is left bound as the
// framebuffer. Callers therefore bind the result themselves or restore what was bound before.
TargetObject& PrepareTarget(const RenderTexture& target, unsigned generation,
                            const std::shared_ptr<Trash>& trash) {
    if (TargetObject* existing = Ours<TargetObject>(target.gpu(), generation)) return *existing;
    auto made = std::make_unique<TargetObject>();
    made->generation = generation;
    made->trash = trash;
    glGenTextures(1, &made->texture);
    glBindTexture(GL_TEXTURE_2D, made->texture);
    // A null pointer reserves the storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width(), target.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // The default minification filter needs mipmaps, which a target does not have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenFramebuffers(1, &made->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, made->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made->texture, 0);
    // A depth of 0 makes no depth buffer, 16 gives 16 bits, and other positive values, such as 32,
    // give 24.
    if (target.depth() > 0) {
        glGenRenderbuffers(1, &made->depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, made->depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER,
                              target.depth() == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                              target.width(), target.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, made->depthBuffer);
    }
    // An incomplete framebuffer is logged but still kept in the slot, so the message comes once
    // when the target is made and not at each use.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("RenderTexture " + target.name + ": framebuffer incomplete");
    TargetObject& result = *made;
    target.gpu().Set(std::move(made));
    return result;
}

// Returns the GL name but does not promise that it is bound, since an up-to-date texture is
// returned without touching the binding. Draw binds it itself.
GLuint PrepareTexture(const Texture& texture, unsigned generation, const std::shared_ptr<Trash>& trash) {
    if (texture.kind() == Texture::Kind::RenderTexture) {
        // Sampling a target: make sure it exists (it is blank until a camera draws into it).
        GLint previous = 0;
        // Making a target binds its framebuffer. This runs in the middle of a draw, so the current
        // binding is saved and put back, or the draw would land in the texture being sampled.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        const GLuint name =
            PrepareTarget(static_cast<const RenderTexture&>(texture), generation, trash).texture;
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
        return name;
    }
    const auto& image = static_cast<const Texture2D&>(texture);
    TextureObject* object = Ours<TextureObject>(image.gpu(), generation);
    if (!object) {
        auto made = std::make_unique<TextureObject>();
        made->generation = generation;
        made->trash = trash;
        glGenTextures(1, &made->texture);
        object = made.get();
        image.gpu().Set(std::move(made));
    }
    if (object->uploaded != image.changeStamp()) {
        // Recorded before the check for freed pixels, so that the error is logged once for a given
        // stamp and not at each draw.
        object->uploaded = image.changeStamp();
        glBindTexture(GL_TEXTURE_2D, object->texture);
        if (image.pixelsReleased()) {
            // Freed after another backend's upload: this one has nothing to send (it stays blank).
            Log::Error("Texture " + image.name + ": its pixels were freed after an earlier upload");
            return object->texture;
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.GetPixels32().data());
        if (image.hasMipmaps()) UploadMipmaps(image);
        // Comes last because UploadMipmaps still reads the pixels, and an image may have them
        // freed after an upload, as the check above shows.
        image.PixelsUploaded();
    }
    return object->texture;
}

}  // namespace engine::gl
