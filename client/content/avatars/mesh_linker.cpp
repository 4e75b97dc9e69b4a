/*
 * Rebinds the skinned renderers of a part to the bones of a target skeleton with the same names.
 * Link first walks the target to build a table from name to bone, then replaces the bones and root
 * bone of each renderer from it.
 */
#include "client/content/avatars/mesh_linker.h"

#include <map>

#include "platform/base/log.h"
#include "platform/engine/render/scene/mesh_renderer.h"

namespace tandor {
namespace {

using BoneMap = std::map<std::string, Ref<Object>>;

void MapTargetBones(Object& bone, const Object& part, BoneMap& bones) {
    // The part hangs below the skeleton already, and must not be bound to itself.
    if (&bone == &part) return;
    // An existing entry is kept, and a bone is entered before its children. If a bone and one
    // below it share a name, the upper one is used.
    bones.try_emplace(bone.name, bone);
    for (const Ref<Object>& child : bone.Children()) MapTargetBones(*child, part, bones);
}

Ref<Object> FindBoundByName(const BoneMap& bones, const std::string& name) {
    if (const auto found = bones.find(name); found != bones.end()) return found->second;
    Log::Warning("Unable to map bone \"{0}\" to target skeleton.", name);
    return nullptr;
}

}  // namespace

void MeshLinker::Link(Object& target, const Object& part) {
    BoneMap bones;
    MapTargetBones(target, part, bones);
    for (const auto& renderer : part.GetAllInChildren<gfx::SkinnedMeshRenderer>()) {
        // Each bone is replaced in its own slot, and a missing one leaves its slot empty instead
        // of removing it, so the indices by which the mesh refers to its bones stay right.
        for (Ref<Object>& bone : renderer->bones) bone = FindBoundByName(bones, bone->name);
        renderer->rootBone = FindBoundByName(bones, renderer->rootBone->name);
        renderer->updateWhenOffscreen = true;
    }
}

}  // namespace tandor
