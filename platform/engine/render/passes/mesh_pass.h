#pragma once

#include <vector>

#include "platform/engine/render/material/material.h"
#include "platform/engine/render/passes/view.h"

namespace tandor::gfx {

class MeshRenderer;

/// The meshes on some layers that a view can see, in the order to draw them.
class MeshPass {
public:
    MeshPass(const View& view, LayerMask layers);

    bool Empty() const { return _items.empty(); }
    void Draw() const;

private:
    struct Item {
        Mesh mesh;
        Material material;
        float distance;
        /// Its stretch of `_matrices`: its bones, or its one world matrix.
        std::size_t firstMatrix, matrixCount;
        bool skinned;
    };

    void Add(const MeshRenderer& renderer, const Mesh& mesh, const Material& material);
    void AddOutlines();
    void Sort();

    const View& _view;
    LayerMask _layers;
    std::vector<Item> _items;
    std::vector<Mat4> _matrices;
};

}  // namespace tandor::gfx
