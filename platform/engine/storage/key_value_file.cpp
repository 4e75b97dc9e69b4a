#include "platform/engine/storage/key_value_file.h"

#include <cstdio>

#include <unistd.h>

#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace tandor {
namespace {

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

KeyValueFile::KeyValueFile(std::string path, std::optional<std::string> keyPath)
    : _path(std::move(path)), _keyPath(std::move(keyPath)) {
    try {
        Load();
    } catch (const std::runtime_error& error) {
        SetAside(error.what());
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
    const auto bytes = ReadFile(_path);
    if (!bytes) return;
    Json entries = Json::Parse(_keyPath ? Decrypt(*bytes) : *bytes);
    if (!entries.IsObject()) throw JsonError("Expected an object");
    _entries = std::move(entries);
}

void KeyValueFile::SetAside(std::string_view reason) {
    const auto aside = MoveAside(_path);
    _damagedFileInTheWay = !aside;
    Log::Error("{0} is damaged ({1}) and is kept as {2}", _path, reason, aside.value_or("it is"));
}

std::string KeyValueFile::Encrypt(std::string_view text) const {
    auto key = ReadFile(*_keyPath);
    if (!key || key->size() != SECRET_BOX_KEY_BYTES) {
        key = SecureRandomBytes(SECRET_BOX_KEY_BYTES);
        WriteFileAtomically(*_keyPath, *key);
    }
    return SealSecretBox(*key, text);
}

std::string KeyValueFile::Decrypt(std::string_view box) const {
    auto text = OpenSecretBox(ReadFile(*_keyPath).value_or(""), box);
    if (!text) throw std::runtime_error("It does not open with its key");
    return std::move(*text);
}

}  // namespace tandor
