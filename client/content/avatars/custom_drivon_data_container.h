#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/render/scene/mesh_renderer.h"

namespace tandor {

class Animator;

/// On the base of an assembled racer: its parts by name, and the materials that they came with.
class CustomDrivonDataContainer : public Component {
public:
    using Parts = std::vector<std::pair<std::string, Ref<gfx::MeshRenderer>>>;

    /// Adds the base's states to an animator.
    std::function<void(Animator&)> AnimatorController;

    /// In the order in which they were attached.
    const Parts& BotBodyDict() const { return _botBodiesDict; }

    /// Gives the part a material of its own, so that what is set on it later survives an effect.
    void SetBotParts(const std::string& partName, Ref<gfx::MeshRenderer> renderer) {
        _botBodiesDict.emplace_back(partName, renderer);
        _originalMaterials[partName] = renderer->OwnMaterial();
    }

    void SetBotMaterial(const gfx::Material& material) const {
        for (const auto& [name, renderer] : _botBodiesDict) renderer->SetMaterial(material);
    }

    void ResetToOriginalMaterials() const {
        for (const auto& [name, renderer] : _botBodiesDict) renderer->SetMaterial(_originalMaterials.at(name));
    }

private:
    Parts _botBodiesDict;
    std::map<std::string, gfx::Material> _originalMaterials;
};

/// How the content system, whose items are objects, delivers a material.
class MaterialItem : public Component {
public:
    gfx::Material material;
};

}  // namespace tandor
