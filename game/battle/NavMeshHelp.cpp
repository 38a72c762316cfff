/*
 * Picks a point inside a random triangle of one mesh area, using vertex lists that are filtered
 * once per area and then cached.
 */
#include "battle/NavMeshHelp.h"

#include "engine/base/Random.h"

void NavMeshHelp::Awake() {
    instance = this;
    // This may cache an empty list if no mesh has been set yet; SetTriangulation clears the cache,
    // so the area is rebuilt later.
    CheckAreaData(preArea);
}

void NavMeshHelp::SetTriangulation(Triangulation t) {
    mesh_ = std::move(t);
    indices.clear();
}

const std::vector<int>& NavMeshHelp::CheckAreaData(int area) {
    auto it = indices.find(area);
    if (it != indices.end()) return it->second;
    vertices = mesh_.vertices;
    std::vector<int>& list = indices[area];
    // The shorter array sets the limit, so an incomplete triangle or one without an area is
    // ignored.
    const std::size_t triangles = std::min(mesh_.areas.size(), mesh_.indices.size() / 3);
    for (std::size_t t = 0; t < triangles; ++t) {
        if (mesh_.areas[t] != area) continue;
        for (std::size_t k = 0; k < 3; ++k) list.push_back(mesh_.indices[t * 3 + k]);
    }
    return list;
}

std::optional<engine::Vector3> NavMeshHelp::GetNavMeshRandomPos() { return GetNavMeshRandomPos(preArea); }

std::optional<engine::Vector3> NavMeshHelp::GetNavMeshRandomPos(int area) {
    const std::vector<int>& list = CheckAreaData(area);
    // Fewer than one triangle has no point to give.
    if (list.size() < 3) return std::nullopt;
    int i = engine::Random::Global().Range(0, static_cast<int>(list.size()) - 1);
    // Rounds down to the triangle's first entry: 5 / 3 * 3 = 3.
    std::size_t t = static_cast<std::size_t>(i / 3) * 3;
    auto vertex = [&](std::size_t k) -> std::optional<engine::Vector3> {
        int idx = list[t + k];
        if (idx < 0 || static_cast<std::size_t>(idx) >= vertices.size()) return std::nullopt;
        return vertices[static_cast<std::size_t>(idx)];
    };
    auto a = vertex(0), b = vertex(1), c = vertex(2);
    if (!a || !b || !c) return std::nullopt;
    // Corners (0,0,0), (4,0,0) and (0,0,4) give (1,0,2).
    return ((*a + *b) / 2.0f + *c) / 2.0f;
}
