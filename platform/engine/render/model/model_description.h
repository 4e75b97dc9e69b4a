#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/material/material.h"
#include "platform/engine/render/mesh/mesh.h"
#include "platform/engine/space/pose.h"

namespace tandor::gfx {

/// A model's text is wrong; the message gives the line.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a model's text says: a skeleton, and the meshes that ride on it. docs/rendering.md gives the format.
struct ModelDescription {
    /// A bone. Bone 0 is the model's root, and a parent comes before its children.
    struct Node {
        std::string name;
        int parent = 0;
        Pose pose;
    };

    /// All the shapes that share one material.
    struct Piece {
        std::string name;
        Material material;
        Mesh mesh;
    };

    static ModelDescription Parse(std::string_view text);

    std::vector<Node> nodes;
    std::vector<Piece> pieces;
    /// How far from the root the shapes can get, however the bones turn.
    float reach = 0;
};

}  // namespace tandor::gfx
