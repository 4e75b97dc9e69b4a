/*
 * Maps each key to a file named by its SHA-256 hash and leaves all state on disk.
 */
#include "platform/engine/storage/file_cache.h"

#include <set>

#include <unistd.h>

#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/engine/storage/profile.h"

namespace tandor {

// The folder is fixed here, so the profile must be selected before a cache is made.
FileCache::FileCache(std::string_view folderName) : _folder(Profile::CacheFolder() + "/" + std::string(folderName)) {}

std::string FileCache::PathOf(std::string_view key) const {
    return _folder + "/" + ToHex(Sha256(key));
}

bool FileCache::Contains(std::string_view key) const {
    return access(PathOf(key).c_str(), F_OK) == 0;
}

std::optional<std::string> FileCache::Read(std::string_view key) const {
    return ReadFile(PathOf(key));
}

void FileCache::Write(std::string_view key, std::string_view bytes) const {
    WriteFileAtomically(PathOf(key), bytes);
}

void FileCache::KeepOnly(const std::vector<std::string>& keys) const {
    std::set<std::string> kept;
    // A hash cannot be turned back into its key, so the wanted keys are hashed and paths compared.
    // An empty list removes every listed file.
    for (const std::string& key : keys) kept.insert(PathOf(key));
    for (const std::string& name : ListFiles(_folder)) {
        const std::string path = _folder + "/" + name;
        if (!kept.contains(path)) unlink(path.c_str());
    }
}

}  // namespace tandor
