#pragma once
// Puts a mesh renderer (3D meshes, text meshes) into a sorting layer and order, so it sorts
// with the sprites.
#include <string>

#include "engine/core/Behaviour.h"

class MeshRenderLayer : public engine::Behaviour {
public:
    MeshRenderLayer() = default;
    MeshRenderLayer(const MeshRenderLayer&) = default;

    int _orderInLayer = 0;
    std::string _sortingLayer;

protected:
    void Awake() override;
};
