#pragma once
// Random points on an area of the navigation mesh. There is no navigation mesh on this
// platform: the scene (or a test) hands the triangulation in with SetTriangulation, the way
// the platform would answer; the triangle list of an area is computed once and cached.
#include <map>
#include <optional>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class NavMeshHelp : public engine::Behaviour {
public:
    struct Triangulation {
        std::vector<engine::Vector3> vertices;
        std::vector<int> indices;  // three per triangle
        std::vector<int> areas;    // one per triangle
    };

    NavMeshHelp() = default;
    NavMeshHelp(const NavMeshHelp&) = default;

    int preArea = 4;

    static NavMeshHelp* Instance() { return instance.Get(); }
    void SetTriangulation(Triangulation t);
    // The vertex indices of the area's triangles.
    const std::vector<int>& CheckAreaData(int area);
    // None when the area has no triangle.
    std::optional<engine::Vector3> GetNavMeshRandomPos();
    std::optional<engine::Vector3> GetNavMeshRandomPos(int area);

protected:
    void Awake() override;

private:
    static inline engine::Ref<NavMeshHelp> instance;
    Triangulation mesh_;
    std::map<int, std::vector<int>> indices;
    std::vector<engine::Vector3> vertices;
};
