#pragma once

#include <memory>
#include <string>

#include "platform/engine/objects/scenes.h"

namespace tandor {

/// An item whose bundles are on the device. It is released when its last copy goes; what was built from it stays.
class LoadedContent {
public:
    LoadedContent(std::string key, Template build);
    LoadedContent(std::string key, std::string bytes);

    const std::string& Key() const { return _key; }

    // Each of these throws ContentError when the item is of the other kind.

    /// The contents of a file item.
    const std::string& Bytes() const;

    /// Builds a registered item as a new object that is named after the key.
    Ref<Object> Instantiate() const { return Object::Create(_key, Builder()); }
    Ref<Object> Instantiate(Object& parent) const { return parent.AddChild(_key, Builder()); }

    /// Builds a registered item as a scene that is named after the key, which `Scenes::Unload` takes away again.
    Task<> ActivateScene(SceneMode mode = SceneMode::Single) const { return Scenes::Load(_key, Builder(), mode); }

    const Template& Builder() const;

private:
    std::string _key;
    Template _build;
    std::shared_ptr<const std::string> _bytes;
};

}  // namespace tandor
