#include "platform/base/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace tandor {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const std::string& what, int error = errno) {
    throw std::system_error(error, std::generic_category(), what);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file) Fail("Cannot open " + path);

    std::string bytes;
    char chunk[1 << 16];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) bytes.append(chunk, count);
    if (std::ferror(file.get())) Fail("Cannot read " + path);
    return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    std::string draft = path + ".draft-XXXXXX";
    const File file(fdopen(mkstemp(draft.data()), "wb"), std::fclose);
    if (!file) Fail("Cannot create " + path);

    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    const bool onDisk = written && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (onDisk && std::rename(draft.c_str(), path.c_str()) == 0) return;

    const int error = errno;
    std::remove(draft.c_str());
    Fail("Cannot write " + path, error);
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> paths;
    if (!fs::is_directory(folder)) return paths;
    const std::size_t prefixLength = folder.size() + (folder.ends_with('/') ? 0 : 1);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().native().substr(prefixLength));
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace tandor
