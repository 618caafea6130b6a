#pragma once
// What a render backend keeps on the GPU for one mesh or texture (buffer and texture names),
// hung on the asset itself so that it dies with it. The backend's resource types derive from
// GpuResource; when one is destroyed it hands its names back to the backend that made it, which
// frees them at a point where its context is current.
#include <memory>

namespace engine {

class GpuResource {
public:
    virtual ~GpuResource() = default;
};

// The slot an asset carries for its backend data. Copying or assigning the asset never shares
// the slot: a copy starts empty and is uploaded on its first draw. Main thread only.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        resource.reset();
        return *this;
    }
    GpuSlot(GpuSlot&&) noexcept = default;
    GpuSlot& operator=(GpuSlot&&) noexcept = default;

    GpuResource* get() const { return resource.get(); }
    void Set(std::unique_ptr<GpuResource> value) const { resource = std::move(value); }
    void Reset() const { resource.reset(); }

private:
    mutable std::unique_ptr<GpuResource> resource;
};

// A number never handed out before (process-wide), for change tracking: an asset records one
// per change so that a backend can tell whether its upload is current.
unsigned long long NextChangeStamp();

}  // namespace engine
