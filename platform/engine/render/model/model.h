#pragma once

#include <string>

#include "platform/engine/objects/object.h"
#include "platform/engine/render/model/model_description.h"

namespace tandor::gfx {

/// Reads a model from the assets, once a run. Throws `AssetError`, or a `ModelError` that names the file.
const ModelDescription& LoadModel(const std::string& assetPath);

/// Builds a model below `root`: an object for each node, and for each piece a child of the piece's name with its
/// renderer, which is skinned if the model has nodes. All copies of a model share its meshes and materials.
void BuildModel(Object& root, const ModelDescription& model);

}  // namespace tandor::gfx
