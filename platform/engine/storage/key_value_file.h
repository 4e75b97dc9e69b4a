#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json/value.h"

namespace tandor {

/// A JSON object that is kept in a file. A file that cannot be read is set aside and reported, never overwritten.
class KeyValueFile {
public:
    /// With a `keyPath` the file is encrypted, under a key that is made on the first save and kept at that path.
    explicit KeyValueFile(std::string path, std::optional<std::string> keyPath = std::nullopt);
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;
    /// Saves what is still unsaved.
    ~KeyValueFile();

    /// Null when there is no such key.
    const Json& Get(std::string_view key) const { return _entries[key]; }
    void Set(std::string_view key, Json value);
    void Delete(std::string_view key);

    /// Logs a failure and returns false; the changes then stay in memory for the next attempt.
    bool Save();

private:
    void Load();
    void SetAside(std::string_view reason);
    std::string Encrypt(std::string_view text) const;
    std::string Decrypt(std::string_view box) const;

    std::string _path;
    std::optional<std::string> _keyPath;
    Json _entries = Json::Object();
    bool _changed = false;
    bool _damagedFileInTheWay = false;
};

}  // namespace tandor
