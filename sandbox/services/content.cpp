/*
 * Serves files from the build folder: balancing data found by its stem, and everything else by its
 * relative path under "served". Both ways end in FileResponse, and each miss gives the same 404,
 * so a refused path looks like an absent file.
 */
#include <algorithm>
#include <filesystem>

#include "platform/base/files.h"
#include "sandbox/routes.h"
#include "sandbox/state/world.h"

namespace tandor::sandbox {
namespace {

namespace fs = std::filesystem;

HttpError NoSuchFile() {
    return {404, "There is no such file."};
}

Response FileResponse(const fs::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw NoSuchFile();
    return {.contentType = "application/octet-stream", .body = std::move(*bytes)};
}

/// Every version of the game gets the files that it shipped with, whatever their extension there.
Response ServeBalancing(World& world, const Request&, const std::string& versionAndName) {
    // In "1.2/cars", "1.2" only has to be non-empty and "cars" is looked up. With a second slash,
    // as in "1.2/a/b", no stem can match.
    const size_t slash = versionAndName.find('/');
    if (slash == 0 || slash == std::string::npos) throw NoSuchFile();
    const fs::path folder = world.options.buildFolder + "/data/balancing";
    for (const fs::path file : ListFiles(folder)) {
        if (file.stem() == versionAndName.substr(slash + 1)) return FileResponse(folder / file);
    }
    throw NoSuchFile();
}

Response ServeFile(World& world, const Request&, const std::string& name) {
    const fs::path relative = name;
    // Joining an absolute path would replace the build folder, and a ".." part would climb out of
    // it. Only whole parts count, so "a..b" is allowed.
    const bool staysInside = relative.is_relative() && name.find('\0') == std::string::npos &&
                             std::ranges::count(relative, fs::path{".."}) == 0;
    const fs::path file = world.options.buildFolder / fs::path{"served"} / relative;
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code unreadable;
    if (!staysInside || !fs::is_regular_file(file, unreadable)) throw NoSuchFile();
    return FileResponse(file);
}

}  // namespace

void AddContentRoutes(Router& router) {
    router.Add({"balancing", "GET", "/content/alpha/data/race/{0}.txt", ServeBalancing});
    router.Add({"content", "GET", "/content/{0}", ServeFile});
}

}  // namespace tandor::sandbox
