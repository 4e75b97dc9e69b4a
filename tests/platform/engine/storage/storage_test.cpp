#include <filesystem>

#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "platform/base/run_local.h"
#include "platform/engine/storage/device.h"
#include "platform/engine/storage/file_cache.h"
#include "platform/engine/storage/key_value_file.h"
#include "platform/engine/storage/preferences.h"
#include "platform/engine/storage/profile.h"
#include "platform/engine/storage/protected_store.h"
#include "tests/support/main/log_capture.h"

namespace tandor {
namespace {

namespace fs = std::filesystem;

TEST(Storage, PreferencesOutlastTheRunAndBelongToOneProfile) {
    Profile::Select("second");
    const std::string deviceId = Device::UniqueId();
    Preferences::SetFloat("volume", 1e-9f);
    Preferences::SetInt("../shown", 1);
    Preferences::SetString("gone", "x");
    Preferences::DeleteKey("gone");
    EndRun();

    EXPECT_FALSE(Preferences::HasKey("volume"));
    EXPECT_NE(Device::UniqueId(), deviceId);
    EndRun();

    Profile::Select("second");
    EXPECT_EQ(Device::UniqueId(), deviceId);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1e-9f);
    EXPECT_EQ(Preferences::GetInt("../shown"), 1);
    EXPECT_EQ(Preferences::GetString("../shown", "another type"), "another type");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_THROW(Profile::Select("../second"), std::invalid_argument);
}

TEST(Storage, ADamagedFileIsSetAsideAndReported) {
    const std::string path = Profile::DataFolder() + "/preferences.json";
    const test::LogCapture log;
    for (const char* damaged : {"{\"volume\": 0.", "[]"}) {
        WriteFileAtomically(path, damaged);
        Preferences::SetInt("fresh", 1);
        EndRun();
    }
    EXPECT_EQ(Preferences::GetInt("fresh"), 1);
    EXPECT_EQ(ReadFile(path + ".damaged-1"), "{\"volume\": 0.");
    EXPECT_EQ(ReadFile(path + ".damaged-2"), "[]");
    EXPECT_EQ(log.Count("is damaged"), 2);
}

TEST(Storage, AFailedSaveIsReportedAndCanBeRepeated) {
    WriteFileAtomically(Profile::DataFolder(), "a file where the folder should be");
    Preferences::SetInt("level", 2);
    EXPECT_FALSE(Preferences::Save());
    fs::remove(Profile::DataFolder());
    EXPECT_TRUE(Preferences::Save());
    EndRun();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST(Storage, SecretsAreUnreadableWithoutTheirPrivateKey) {
    const std::string folder = Profile::DataFolder();
    ProtectedStore::Set("token", "session=hunter2");
    EXPECT_FALSE(Contains(ReadFile(folder + "/secrets.box").value(), "hunter2"));
    EXPECT_EQ(fs::status(folder + "/secrets.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EndRun();
    EXPECT_EQ(ProtectedStore::Get("token"), "session=hunter2");
    EndRun();

    fs::remove(folder + "/secrets.key");
    EXPECT_FALSE(ProtectedStore::Get("token"));
    EXPECT_TRUE(ProtectedStore::Set("token", "new"));
    EXPECT_TRUE(ProtectedStore::Delete("token"));
    EndRun();
    EXPECT_FALSE(ProtectedStore::Get("token"));
}

TEST(Storage, ACacheKeyNeverLeavesItsFolder) {
    const FileCache cache("pictures");
    cache.Write("../../escape", "a");
    cache.Write("old", "b");
    EXPECT_EQ(ListFiles(cache.Folder()).size(), 2u);
    cache.KeepOnly({"../../escape"});
    EXPECT_EQ(cache.Read("../../escape"), "a");
    EXPECT_FALSE(cache.Contains("old"));
}

TEST(Storage, ASecretOfAnotherTypeIsTakenAsMissing) {
    const std::string folder = Profile::DataFolder();
    {
        KeyValueFile secrets(folder + "/secrets.box", folder + "/secrets.key");
        secrets.Set("list", Json::Array({Json(1)}));
        secrets.Set("record", Json::Object({{"token", "t"}}));
        secrets.Set("text", "t");
    }
    const test::LogCapture log;
    EXPECT_FALSE(ProtectedStore::Get("list"));
    EXPECT_FALSE(ProtectedStore::Get("record"));
    EXPECT_EQ(ProtectedStore::Get("text"), "t");
    EXPECT_EQ(log.Count("is not a text"), 2);
    EXPECT_TRUE(ProtectedStore::Set("list", "mended"));
    EndRun();
    EXPECT_EQ(ProtectedStore::Get("list"), "mended");
}

}  // namespace
}  // namespace tandor
