/*
 * Keeps secrets as texts in one encrypted key-value file, opened on first use, and saves after
 * every change.
 */
#include "platform/engine/storage/protected_store.h"

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/engine/storage/key_value_file.h"
#include "platform/engine/storage/profile.h"

namespace tandor {
namespace {

struct SecretsFile : KeyValueFile {
    SecretsFile() : KeyValueFile(Profile::DataFolder() + "/secrets.box", Profile::DataFolder() + "/secrets.key") {}
};

RunLocal<SecretsFile> file;

}  // namespace

std::optional<std::string> ProtectedStore::Get(std::string_view key) {
    const Json& value = file->Get(key);
    if (value.IsNull()) return std::nullopt;
    if (!value.IsText()) {
        Log::Error("The secret {0} is not a text, and is taken as missing", key);
        return std::nullopt;
    }
    return value.As<std::string>();
}

bool ProtectedStore::Set(std::string_view key, std::string_view text) {
    file->Set(key, text);
    // After a failed save the new text is still in memory: Get returns it, and the next Set or
    // Delete tries to write it again.
    return file->Save();
}

bool ProtectedStore::Delete(std::string_view key) {
    file->Delete(key);
    return file->Save();
}

}  // namespace tandor
