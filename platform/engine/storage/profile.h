#pragma once

#include <string>
#include <string_view>

namespace tandor {

/// Where one player's state lies on the device: a named folder under each of the XDG directories.
class Profile {
public:
    /// Call before anything is stored or loaded; without it the profile is "default". Throws std::invalid_argument
    /// unless the name is 1 to 64 letters, digits, '-' and '_'.
    static void Select(std::string_view name);

    /// For what must be kept. The folder appears with the first file written to it.
    static std::string DataFolder();
    /// For what can be fetched again.
    static std::string CacheFolder();
};

}  // namespace tandor
