#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json/value.h"

namespace tandor {

/// A JSON object that is kept in a file. A file that cannot be read is set aside and reported, never overwritten.
class KeyValueFile {
public:
    /// The most that a file may hold before it is set aside unread. The game keeps a few dozen small settings in these
    /// files; the largest values are the analytics events that a run could not send, about half a kilobyte each, and
    /// the attribution events, at most 200 of a few hundred bytes. This holds some sixteen thousand unsent events, more
    /// than any player gathers, and is read in about half a second; a larger file is no file of the game's, and would
    /// take seconds and gigabytes to read.
    static constexpr std::uintmax_t MAX_BYTES = 8 << 20;

    /// With a `keyPath` the file is encrypted, under a key that is made on the first save and kept at that path.
    explicit KeyValueFile(std::string path, std::optional<std::string> keyPath = std::nullopt,
                          std::uintmax_t maxBytes = MAX_BYTES);
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;
    /// Saves what is still unsaved.
    ~KeyValueFile();

    const std::string& Path() const { return _path; }

    /// Null when there is no such key.
    const Json& Get(std::string_view key) const { return _entries[key]; }
    void Set(std::string_view key, Json value);
    void Delete(std::string_view key);

    /// Logs a failure and returns false; the changes then stay in memory for the next attempt.
    bool Save();

private:
    void Load();
    std::string ReadKey() const;
    /// `fault` follows the file's name in the log, as in "is damaged (...)".
    void SetAside(std::string_view fault);
    void SetAsideWithItsKey(std::string_view reason);
    std::string Encrypt(std::string_view text) const;
    std::string Decrypt(std::string_view box) const;

    std::string _path;
    std::optional<std::string> _keyPath;
    std::uintmax_t _maxBytes;
    Json _entries = Json::Object();
    bool _changed = false;
    bool _damagedFileInTheWay = false;
};

}  // namespace tandor
