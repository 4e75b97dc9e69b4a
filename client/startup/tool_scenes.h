#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/objects/object.h"

namespace tandor {

struct ClientOptions;

/// A developer's scene that `tandor --scene NAME` loads in place of the menu, once the client has started as usual.
struct ToolScene {
    std::string name;
    Template build;
    /// A line for the list that an unknown name prints.
    std::string summary;
};

/// Every tool scene, by name. To add one, add its line to the list in tool_scenes.cpp.
std::span<const ToolScene> ToolScenes();

const ToolScene* FindToolScene(std::string_view name);

/// Makes `options` start the named tool scene. Gives the exit status instead, after saying why on standard error, in
/// a production build and for a name that is not in the list.
std::optional<int> UseToolScene(std::string_view name, ClientOptions& options);

}  // namespace tandor
