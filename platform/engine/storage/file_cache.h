#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandor {

/// A folder of the profile's cache that holds bytes by key. A file is named by the hash of its key, so a key may be any
/// text, such as a web address. Reading and writing throw std::system_error when the device fails.
class FileCache {
public:
    explicit FileCache(std::string_view folderName);

    const std::string& Folder() const { return _folder; }
    std::string PathOf(std::string_view key) const;

    bool Contains(std::string_view key) const;
    std::optional<std::string> Read(std::string_view key) const;
    void Write(std::string_view key, std::string_view bytes) const;
    /// Removes the files of all other keys, as far as it can.
    void KeepOnly(const std::vector<std::string>& keys) const;

private:
    std::string _folder;
};

}  // namespace tandor
