/*
 * Turns model assets into trees of objects. LoadModel parses a text and keeps the result, and
 * BuildModel then hangs the bones and renderers of that description below a root, as often as
 * copies are wanted.
 */
#include "platform/engine/render/model/model.h"

#include <map>

#include "platform/engine/content/asset_files.h"
#include "platform/engine/render/scene/mesh_renderer.h"

namespace tandor::gfx {
namespace {

RunLocal<std::map<std::string, ModelDescription>> loaded;

std::vector<Ref<Object>> BuildSkeleton(Object& root, const std::vector<ModelDescription::Node>& nodes) {
    // The root stands in for node 0 and keeps its own transform. The list follows the order of the
    // nodes, so a parent's index is already filled when its child looks it up.
    std::vector<Ref<Object>> bones{root};
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const auto bone = bones[nodes[i].parent]->AddChild(nodes[i].name);
        bone->transform.localPosition = nodes[i].pose.position;
        bone->transform.localRotation = nodes[i].pose.rotation;
        bones.push_back(bone);
    }
    return bones;
}

}  // namespace

const ModelDescription& LoadModel(const std::string& assetPath) {
    if (const auto known = loaded->find(assetPath); known != loaded->end()) return known->second;
    try {
        // A map does not move its entries, so references handed out earlier survive later loads.
        // If parsing throws, nothing is stored.
        return loaded->emplace(assetPath, ModelDescription::Parse(AssetFiles::Read(assetPath))).first->second;
    } catch (const ModelError& error) {
        throw ModelError(assetPath + ": " + error.what());
    }
}

void BuildModel(Object& root, const ModelDescription& model) {
    const std::vector<Ref<Object>> bones = BuildSkeleton(root, model.nodes);
    for (const auto& [name, material, mesh] : model.pieces) {
        const auto piece = root.AddChild(name);
        // Only the root is there, so no skinning is needed.
        if (bones.size() == 1) {
            piece->Add<MeshRenderer>(mesh, material);
            continue;
        }
        const auto renderer = piece->Add<SkinnedMeshRenderer>(mesh, material);
        renderer->bones = bones;
        renderer->rootBone = root;
        renderer->reach = model.reach;
    }
}

}  // namespace tandor::gfx
