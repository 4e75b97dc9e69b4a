/*
 * Builds the data and cache folders from the environment and the selected name. Paths are worked
 * out anew on each call, so a selection affects only later calls, not paths already handed out.
 */
#include "platform/engine/storage/profile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "platform/base/run_local.h"

namespace tandor {
namespace {

constexpr std::size_t MAX_NAME_LENGTH = 64;

struct Selection {
    std::string name = "default";
};

RunLocal<Selection> selection;

// A variable that is unset, empty or relative counts as absent.
bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

std::string BaseFolder(const char* variable, const char* belowHome) {
    if (const char* folder = std::getenv(variable); IsAbsolute(folder)) return folder;
    if (const char* home = std::getenv("HOME"); IsAbsolute(home)) return std::string(home) + belowHome;
    throw std::runtime_error(std::string("There is nowhere to store the profile: set HOME or ") + variable);
}

std::string ProfileFolder(const char* variable, const char* belowHome) {
    // With XDG_DATA_HOME at /data and no selection this is /data/tandor/profiles/default.
    return BaseFolder(variable, belowHome) + "/tandor/profiles/" + selection->name;
}

}  // namespace

void Profile::Select(std::string_view name) {
    // Takes unsigned char because isalnum is undefined for negative values. Neither '/' nor '.'
    // passes, so a name stays a single folder.
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    if (name.empty() || name.size() > MAX_NAME_LENGTH || !std::all_of(name.begin(), name.end(), isAllowed)) {
        throw std::invalid_argument("A profile name is 1 to 64 letters, digits, '-' and '_'");
    }
    selection->name = name;
}

std::string Profile::DataFolder() {
    return ProfileFolder("XDG_DATA_HOME", "/.local/share");
}

std::string Profile::CacheFolder() {
    return ProfileFolder("XDG_CACHE_HOME", "/.cache");
}

}  // namespace tandor
