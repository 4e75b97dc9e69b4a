#pragma once

#include <string>
#include <vector>

#include "platform/engine/objects/object.h"

namespace tandor {

enum class SceneMode {
    Single,    ///< Replaces every loaded scene, and becomes the active one.
    Additive,  ///< Stands beside the others.
};

/// Loads and unloads scenes. A scene is a named tree of objects, built by a `Template`.
class Scenes {
public:
    /// Happens on the next frame. What is replaced has been destroyed before the new scene's first hook runs.
    static Task<> Load(std::string name, Template build, SceneMode mode = SceneMode::Single);

    /// Happens on the next frame.
    static Task<> Unload(std::string name);

    static bool IsLoaded(std::string_view name);

    /// The scene that `Object::Create` adds to.
    static std::string ActiveName();

    /// Both carry the scene's name.
    static Event<const std::string&>& Loaded();
    static Event<const std::string&>& Unloaded();

    /// Everything in every scene, and the persistent objects, lie below this.
    static const Object& Root();

    template <class T>
    static Ref<T> Find(Search search = Search::Active) {
        return Root().GetInChildren<T>(search);
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::Active) {
        return Root().GetAllInChildren<T>(search);
    }
};

}  // namespace tandor
