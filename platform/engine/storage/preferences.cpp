/*
 * Serves typed settings from one JSON file per run, which is opened on first use. Reads pass
 * through one template that falls back on a missing or mistyped value; changes stay in memory
 * until a save.
 */
#include "platform/engine/storage/preferences.h"

#include <set>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/engine/storage/key_value_file.h"
#include "platform/engine/storage/profile.h"

namespace tandor {
namespace {

struct PreferencesFile : KeyValueFile {
    // The path is taken when the file is first used, so a profile selected later does not move it.
    PreferencesFile() : KeyValueFile(Profile::DataFolder() + "/preferences.json") {}

    /// The keys of another type that have been reported, so that each is reported once however often it is read.
    std::set<std::string, std::less<>> reported;
};

RunLocal<PreferencesFile> file;

// The type of the fallback picks the type that is read. A mistyped value stays in the file
// untouched until it is set or deleted.
template <class T>
T Get(std::string_view key, T fallback) {
    const Json& value = file->Get(key);
    if (value.IsNull()) return fallback;
    try {
        return FromJson<T>(value, JsonReading::Strict);
    } catch (const JsonError& error) {
        // `second` is true only for a key not yet in the set, which limits the log to one line.
        if (file->reported.insert(std::string(key)).second) {
            Log::Error("{0} holds the preference {1} as another type ({2}), and its default is used instead",
                       file->Path(), key, error.what());
        }
        return fallback;
    }
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    file->Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    file->Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    file->Set(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    // True also for a value of another type, for which a getter still returns its fallback.
    return !file->Get(key).IsNull();
}

void Preferences::DeleteKey(std::string_view key) {
    file->Delete(key);
}

void Preferences::Load() {
    // Dereferencing is what creates the object, and its constructor reads the file.
    static_cast<void>(*file);
}

bool Preferences::Save() {
    return file->Save();
}

}  // namespace tandor
