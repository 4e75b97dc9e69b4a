#include "platform/engine/storage/key_value_file.h"

#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace tandor {
namespace {

/// A file that is whole but is not to be read. The message follows the file's name, as in "is too large (...)".
struct Unusable : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The key file of an encrypted file is damaged. The message says how.
struct DamagedKey : std::runtime_error {
    using runtime_error::runtime_error;
};

/// None when there is no such file, or it cannot be looked at; reading it then tells why.
std::optional<std::uintmax_t> SizeOf(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    return size;
}

/// Moves the file to the first free name of "x.damaged-1", "x.damaged-2" and so on, and returns that name.
std::optional<std::string> MoveAside(const std::string& path) {
    for (int number = 1;; ++number) {
        const std::string aside = path + ".damaged-" + std::to_string(number);
        if (access(aside.c_str(), F_OK) == 0) continue;
        if (std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
        return aside;
    }
}

}  // namespace

KeyValueFile::KeyValueFile(std::string path, std::optional<std::string> keyPath, std::uintmax_t maxBytes)
    : _path(std::move(path)), _keyPath(std::move(keyPath)), _maxBytes(maxBytes) {
    try {
        Load();
    } catch (const DamagedKey& error) {
        SetAsideWithItsKey(error.what());
    } catch (const Unusable& error) {
        SetAside(error.what());
    } catch (const std::runtime_error& error) {
        SetAside(Format("is damaged ({0})", error.what()));
    }
}

KeyValueFile::~KeyValueFile() {
    Save();
}

void KeyValueFile::Set(std::string_view key, Json value) {
    if (Get(key) == value) return;
    _entries.Set(key, std::move(value));
    _changed = true;
}

void KeyValueFile::Delete(std::string_view key) {
    _changed = _changed || _entries.Contains(key);
    _entries.Remove(key);
}

bool KeyValueFile::Save() {
    if (!_changed) return true;
    try {
        if (_damagedFileInTheWay) throw std::runtime_error("its damaged predecessor could not be set aside");
        const std::string text = _entries.ToIndentedString();
        WriteFileAtomically(_path, _keyPath ? Encrypt(text) : text);
        _changed = false;
    } catch (const std::runtime_error& error) {
        Log::Error("{0} was not saved: {1}", _path, error.what());
    }
    return !_changed;
}

void KeyValueFile::Load() {
    // Checked before reading, since reading and parsing such a file would hold up the start.
    if (const auto size = SizeOf(_path); size && *size > _maxBytes) {
        throw Unusable(Format("is too large ({0} bytes, more than the {1} that it may hold)", *size, _maxBytes));
    }
    const auto bytes = ReadFile(_path);
    if (!bytes) return;
    Json entries = Json::Parse(_keyPath ? Decrypt(*bytes) : *bytes);
    if (!entries.IsObject()) throw JsonError("Expected an object");
    _entries = std::move(entries);
}

void KeyValueFile::SetAside(std::string_view fault) {
    const auto aside = MoveAside(_path);
    _damagedFileInTheWay = !aside;
    Log::Error("{0} {1} and is kept as {2}", _path, fault, aside.value_or("it is"));
}

// Without its key the file cannot be opened, and a new key would lock out whoever mends the old one; both are kept.
void KeyValueFile::SetAsideWithItsKey(std::string_view reason) {
    const auto keyAside = MoveAside(*_keyPath);
    const auto aside = MoveAside(_path);
    _damagedFileInTheWay = !keyAside || !aside;
    Log::Error("{0} is damaged ({1}) and is kept as {2}; {3}, which it locks, is kept as {4}", *_keyPath, reason,
               keyAside.value_or("it is"), _path, aside.value_or("it is"));
}

std::string KeyValueFile::Encrypt(std::string_view text) const {
    auto key = ReadFile(*_keyPath);
    if (!key || key->size() != SECRET_BOX_KEY_BYTES) {
        key = SecureRandomBytes(SECRET_BOX_KEY_BYTES);
        WriteFileAtomically(*_keyPath, *key);
    }
    return SealSecretBox(*key, text);
}

std::string KeyValueFile::ReadKey() const {
    // Its size is looked at first, so that a key file of any size is never read whole.
    if (const auto size = SizeOf(*_keyPath); size && *size != SECRET_BOX_KEY_BYTES) {
        throw DamagedKey(Format("it holds {0} bytes, where a key has {1}", *size, SECRET_BOX_KEY_BYTES));
    }
    auto key = ReadFile(*_keyPath);
    if (!key) throw Unusable(Format("cannot be opened without its key {0}, which is missing,", *_keyPath));
    return std::move(*key);
}

std::string KeyValueFile::Decrypt(std::string_view box) const {
    auto text = OpenSecretBox(ReadKey(), box);
    if (!text) throw std::runtime_error(Format("it does not open with its key {0}", *_keyPath));
    return std::move(*text);
}

}  // namespace tandor
