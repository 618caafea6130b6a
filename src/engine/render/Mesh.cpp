/*
 * Holds a mesh's point arrays and triangle indices and keeps them consistent with one another. The
 * setters reject input that doesn't fit, return early where the new data equals the old, and
 * otherwise store it and give the array a new stamp through Touch. Points come first: SetNormals,
 * SetColors, SetUVs and SetTriangles check against the current point count, so a mesh is filled
 * with SetVertices before the rest. The sub-meshes are ranges that lie back to back in one index
 * list, and the code that edits triangles keeps them so.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::string Label(const Mesh& mesh) {
    return mesh.name.empty() ? std::string("(unnamed)") : mesh.name;
}
}  // namespace

Mesh::Mesh() {
    TouchAll();
}

Mesh::Mesh(std::string name) : name(std::move(name)) {
    TouchAll();
}

// The stamps and the backend slot are left out on purpose: the copy starts with an empty slot of
// its own and fresh stamps, so it is not mistaken for the mesh it came from.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      positions(other.positions),
      normalList(other.normalList),
      colorList(other.colorList),
      uvList(other.uvList),
      indices(other.indices),
      subMeshes(other.subMeshes),
      box(other.box),
      dynamic(other.dynamic) {
    TouchAll();
}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name = other.name;
    positions = other.positions;
    normalList = other.normalList;
    colorList = other.colorList;
    uvList = other.uvList;
    indices = other.indices;
    subMeshes = other.subMeshes;
    box = other.box;
    dynamic = other.dynamic;
    // The slot belonged to the data just replaced; it is reset, not taken from `other`.
    gpuSlot.Reset();
    TouchAll();
    return *this;
}

void Mesh::TouchAll() {
    // Relies on the Channel enumerators running from 0 to kChannelCount - 1; a new channel needs
    // the constant raised too.
    for (int c = 0; c < kChannelCount; ++c) Touch(Channel(c));
}

void Mesh::SetVertices(std::vector<glm::vec3> values) {
    // The same points again (a mesh rewritten every frame that stands still) change nothing:
    // no upload, and a still picture stays still.
    if (values == positions) return;
    const size_t count = values.size();
    if (count != positions.size()) {
        if (!normalList.empty()) {
            normalList.resize(count, glm::vec3(0));
            Touch(Channel::Normals);
        }
        if (!colorList.empty()) {
            colorList.resize(count, glm::vec4(1));
            Touch(Channel::Colors);
        }
        if (!uvList.empty()) {
            uvList.resize(count, glm::vec2(0));
            Touch(Channel::Uvs);
        }
    }
    // Must come before the bounds and the index check, which both read `positions`. `count` was
    // taken earlier because the move empties `values`.
    positions = std::move(values);
    Touch(Channel::Positions);
    RecalculateBounds();
    if (!FitsPoints(indices)) {
        Log::Error("Mesh " + Label(*this) + ": triangles refer to points beyond the new " +
                   std::to_string(count) + "; triangles dropped");
        indices.clear();
        // The number of sub-meshes stays, each now an empty range at 0, so their numbers remain
        // valid for SetTriangles.
        for (auto& s : subMeshes) s = SubMesh{};
        Touch(Channel::Triangles);
    }
}

// An empty list is accepted for any point count and removes the normals; the colour and uv setters
// work the same way.
void Mesh::SetNormals(std::vector<glm::vec3> values) {
    if (!values.empty() && values.size() != positions.size()) {
        Log::Error("Mesh " + Label(*this) + ": " + std::to_string(values.size()) + " normals for " +
                   std::to_string(positions.size()) + " points");
        return;
    }
    if (values == normalList) return;
    normalList = std::move(values);
    Touch(Channel::Normals);
}

void Mesh::SetColors(std::vector<glm::vec4> values) {
    if (!values.empty() && values.size() != positions.size()) {
        Log::Error("Mesh " + Label(*this) + ": " + std::to_string(values.size()) + " colours for " +
                   std::to_string(positions.size()) + " points");
        return;
    }
    if (values == colorList) return;
    colorList = std::move(values);
    Touch(Channel::Colors);
}

void Mesh::SetUVs(std::vector<glm::vec2> values) {
    if (!values.empty() && values.size() != positions.size()) {
        Log::Error("Mesh " + Label(*this) + ": " + std::to_string(values.size()) +
                   " texture coordinates for " + std::to_string(positions.size()) + " points");
        return;
    }
    if (values == uvList) return;
    uvList = std::move(values);
    Touch(Channel::Uvs);
}

// An empty list fits any mesh, even one without points.
bool Mesh::FitsPoints(const std::vector<int>& values) const {
    const int count = vertexCount();
    return std::all_of(values.begin(), values.end(), [count](int i) { return i >= 0 && i < count; });
}

void Mesh::SetTriangles(std::vector<int> values, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("Mesh " + Label(*this) + ": no sub-mesh " + std::to_string(subMesh));
        return;
    }
    if (values.size() % 3 != 0) {
        Log::Error("Mesh " + Label(*this) + ": " + std::to_string(values.size()) +
                   " triangle indices is not a multiple of 3");
        return;
    }
    if (!FitsPoints(values)) {
        Log::Error("Mesh " + Label(*this) + ": a triangle index lies outside the " +
                   std::to_string(vertexCount()) + " points");
        return;
    }
    if (subMesh == 0 && subMeshCount() == 1) {
        if (values == indices) return;
        indices = std::move(values);
        subMeshes[0] = SubMesh{0, int(indices.size())};
    } else {
        // Splices the new list into the target's range and shifts the later ranges by the
        // difference. With ranges (start 0, count 6) and (6, 3), giving sub-mesh 0 three indices
        // makes delta -3, leaving (0, 3) and (3, 3).
        SubMesh& target = subMeshes[size_t(subMesh)];
        const int delta = int(values.size()) - target.count;
        // Needs the old `count`, which is therefore updated only after the splice.
        indices.erase(indices.begin() + target.start, indices.begin() + target.start + target.count);
        indices.insert(indices.begin() + target.start, values.begin(), values.end());
        target.count = int(values.size());
        for (size_t s = size_t(subMesh) + 1; s < subMeshes.size(); ++s) subMeshes[s].start += delta;
    }
    Touch(Channel::Triangles);
}

// Returns a copy; an unknown sub-mesh gives an empty list without an error.
std::vector<int> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return {};
    const SubMesh& s = subMeshes[size_t(subMesh)];
    return std::vector<int>(indices.begin() + s.start, indices.begin() + s.start + s.count);
}

int Mesh::GetIndexStart(int subMesh) const {
    return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes[size_t(subMesh)].start : 0;
}

int Mesh::GetIndexCount(int subMesh) const {
    return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes[size_t(subMesh)].count : 0;
}

void Mesh::SetSubMeshCount(int count) {
    count = std::max(count, 1);
    while (subMeshCount() > count) {
        // The last range ends the index list, so erasing it moves no other sub-mesh's start.
        const SubMesh last = subMeshes.back();
        indices.erase(indices.begin() + last.start, indices.begin() + last.start + last.count);
        subMeshes.pop_back();
    }
    while (subMeshCount() < count) subMeshes.push_back(SubMesh{int(indices.size()), 0});
    Touch(Channel::Triangles);
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        box = Bounds();
        return;
    }
    // Starts from a real point, not zero, so the box doesn't stretch to the origin.
    glm::vec3 lo = positions[0], hi = positions[0];
    for (const glm::vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    box = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> sums(positions.size(), glm::vec3(0));
    // Runs over the triangles of all sub-meshes at once. Writing t + 2 on the left avoids the
    // unsigned wrap that size() - 2 would give on an empty list.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // The cross product's length is twice the triangle's area: big faces weigh more.
        const glm::vec3 face = glm::cross(positions[size_t(b)] - positions[size_t(a)],
                                          positions[size_t(c)] - positions[size_t(a)]);
        // For a (0, 0, 0), b (0, 1, 0), c (1, 0, 0) the face is (0, 0, -1): length 1 for an area
        // of 0.5, pointing to -Z.
        sums[size_t(a)] += face;
        sums[size_t(b)] += face;
        sums[size_t(c)] += face;
    }
    for (glm::vec3& n : sums) {
        const float length = glm::length(n);
        // Unused points and triangles without area sum to about zero; dividing by that length
        // would give NaN or noise.
        n = length > 1e-12f ? n / length : glm::vec3(0);
    }
    if (sums == normalList) return;
    normalList = std::move(sums);
    Touch(Channel::Normals);
}

// The name and the dynamic hint survive. All stamps change, even if the mesh was already empty.
void Mesh::Clear() {
    positions.clear();
    normalList.clear();
    colorList.clear();
    uvList.clear();
    indices.clear();
    subMeshes.assign(1, SubMesh{});
    box = Bounds();
    TouchAll();
}

}  // namespace engine
