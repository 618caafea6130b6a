#pragma once
// A triangle mesh: per-point arrays (positions, normals, colours, texture coordinates) and one or
// more triangle lists (sub-meshes, one per material of the renderer that draws it). Coordinates
// are the mesh's own (its object's local space); triangles are index triples, clockwise as seen
// from the front (the side the normal of cross(b - a, c - a) points to).
//
// Every setter records a change stamp per array, so a renderer re-uploads only what changed
// (soft foods rewrite points and colours every frame; their triangles never change).
// A copy is a new, independent mesh with the same data. Main thread only.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/GpuResource.h"

namespace engine {

class Mesh {
public:
    // The per-point arrays and the triangle lists, for change stamps.
    enum class Channel { Positions, Normals, Colors, Uvs, Triangles };
    static constexpr int kChannelCount = 5;

    Mesh();
    explicit Mesh(std::string name);
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;

    std::string name;

    // --- points ---
    int vertexCount() const { return int(positions.size()); }
    const std::vector<glm::vec3>& vertices() const { return positions; }
    // Replaces the points and recomputes the bounds. A different count resizes the other
    // per-point arrays that are in use (new entries: zero normal, white, uv (0, 0)); triangles
    // that no longer fit are dropped with an error.
    void SetVertices(std::vector<glm::vec3> values);

    // The other per-point arrays are empty or hold exactly vertexCount() entries; a setter given
    // any other count logs an error and changes nothing.
    const std::vector<glm::vec3>& normals() const { return normalList; }
    void SetNormals(std::vector<glm::vec3> values);
    // Vertex colours, RGBA 0..1 (foods keep their doneness in the red channel). Empty: white.
    const std::vector<glm::vec4>& colors() const { return colorList; }
    void SetColors(std::vector<glm::vec4> values);
    const std::vector<glm::vec2>& uv() const { return uvList; }
    void SetUVs(std::vector<glm::vec2> values);

    // --- triangles ---
    int subMeshCount() const { return int(subMeshes.size()); }
    // Every sub-mesh's indices, one after the other.
    const std::vector<int>& triangles() const { return indices; }
    // Replaces all triangles by one list (one sub-mesh).
    void SetTriangles(std::vector<int> values) { SetTriangles(std::move(values), 0); }
    // Replaces the triangles of `subMesh` (0 <= subMesh < subMeshCount()). A count not a
    // multiple of three or an index outside the points logs an error and changes nothing.
    void SetTriangles(std::vector<int> values, int subMesh);
    std::vector<int> GetTriangles(int subMesh) const;
    // Where sub-mesh `subMesh` lies in triangles(): first index and index count.
    int GetIndexStart(int subMesh) const;
    int GetIndexCount(int subMesh) const;
    // Adds empty sub-meshes or drops the last ones (at least 1).
    void SetSubMeshCount(int count);

    // --- derived data ---
    // The box around every point, kept up to date by SetVertices (mesh coordinates).
    const Bounds& bounds() const { return box; }
    void RecalculateBounds();
    // Each point's normal: the normalised sum of the area-weighted normals of the triangles
    // that use it (points shared by no triangle get a zero normal). Points are not merged, so
    // a seam keeps its hard edge.
    void RecalculateNormals();
    // Empties every array and leaves one empty sub-mesh.
    void Clear();

    // A hint for renderers: the points or colours change often (every frame).
    void MarkDynamic() { dynamic = true; }
    bool isDynamic() const { return dynamic; }

    // Change stamp of one array: differs after every change (see NextChangeStamp).
    unsigned long long changeStamp(Channel channel) const { return stamps[size_t(channel)]; }

    // Backend data (GPU buffers); see GpuResource.
    const GpuSlot& gpu() const { return gpuSlot; }

private:
    struct SubMesh {
        int start = 0;
        int count = 0;
    };
    void Touch(Channel channel) { stamps[size_t(channel)] = NextChangeStamp(); }
    void TouchAll();
    bool FitsPoints(const std::vector<int>& values) const;

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normalList;
    std::vector<glm::vec4> colorList;
    std::vector<glm::vec2> uvList;
    std::vector<int> indices;
    std::vector<SubMesh> subMeshes{SubMesh{}};
    Bounds box;
    bool dynamic = false;
    std::array<unsigned long long, kChannelCount> stamps{};
    GpuSlot gpuSlot;
};

}  // namespace engine
