/*
 * Runs the preferences, device id, secrets and file cache against real files in the profile's data
 * folder. EndRun stands for a restart: what was set before it has to come back from disk
 * afterwards, and the selected profile falls back to the default one. Several tests therefore
 * write or damage a file only after EndRun, so that the next access has to load it. LogCapture
 * counts the reports, since a fault should be told once and not on each access.
 */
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
    // A preference key is only a name inside the file, so path characters are fine here, whereas a
    // profile name with them is refused below.
    Preferences::SetInt("../shown", 1);
    Preferences::SetString("gone", "x");
    Preferences::DeleteKey("gone");
    EndRun();

    // No profile is selected after EndRun, so these two lines look at the default profile, which
    // must share neither values nor device id with "second".
    EXPECT_FALSE(Preferences::HasKey("volume"));
    EXPECT_NE(Device::UniqueId(), deviceId);
    EndRun();

    Profile::Select("second");
    EXPECT_EQ(Device::UniqueId(), deviceId);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1e-9f);
    EXPECT_EQ(Preferences::GetInt("../shown"), 1);
    // The key exists but holds an integer, so asking for a string gives the caller's default.
    EXPECT_EQ(Preferences::GetString("../shown", "another type"), "another type");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_THROW(Profile::Select("../second"), std::invalid_argument);
}

TEST(Storage, ADamagedFileIsSetAsideAndReported) {
    const std::string path = Profile::DataFolder() + "/preferences.json";
    const test::LogCapture log;
    // The first text breaks off inside a number; the second is valid JSON but not an object. Both
    // count as damage. SetInt triggers the load that moves the file away, and EndRun then writes a
    // good file, which the next round overwrites.
    for (const char* damaged : {"{\"volume\": 0.", "[]"}) {
        WriteFileAtomically(path, damaged);
        Preferences::SetInt("fresh", 1);
        EndRun();
    }
    EXPECT_EQ(Preferences::GetInt("fresh"), 1);
    // Each damaged file gets the next free number, so the second does not replace the first.
    EXPECT_EQ(ReadFile(path + ".damaged-1"), "{\"volume\": 0.");
    EXPECT_EQ(ReadFile(path + ".damaged-2"), "[]");
    EXPECT_EQ(log.Count("is damaged"), 2);
}

TEST(Storage, AnOutsizedFileIsSetAsideUnreadAndNothingElseIsLost) {
    const std::string folder = Profile::DataFolder();
    // These neighbours are on disk before the preferences go bad, to show that setting one file
    // aside leaves the rest of the folder alone.
    ProtectedStore::Set("token", "t");
    WriteFileAtomically(folder + "/attribution.json", R"({"events": []})");
    EndRun();
    // Of any size, since it is never read: a sparse file costs nothing.
    const std::string path = folder + "/preferences.json";
    WriteFileAtomically(path, "");
    // One byte over the limit is the smallest size that must be refused.
    fs::resize_file(path, KeyValueFile::MAX_BYTES + 1);

    const test::LogCapture log;
    EXPECT_FALSE(Preferences::HasKey("volume"));
    Preferences::SetInt("volume", 3);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(fs::file_size(path + ".damaged-1"), KeyValueFile::MAX_BYTES + 1);
    EXPECT_EQ(log.Count(path + " is too large"), 1) << testing::PrintToString(log.Lines());
    EXPECT_EQ(ProtectedStore::Get("token"), "t");
    EXPECT_EQ(ReadFile(folder + "/attribution.json"), R"({"events": []})");
    EndRun();
    EXPECT_EQ(Preferences::GetInt("volume"), 3);

    // The bound itself is still read, whatever the file holds.
    const std::string text = R"({"volume": 4})";
    // The text is 13 bytes long: a bound of 13 reads it and gives 4, a bound of 12 sets it aside
    // unread. The bound is thus inclusive.
    for (const auto& [bound, kept] : {std::pair{text.size(), true}, std::pair{text.size() - 1, false}}) {
        WriteFileAtomically(path, text);
        const KeyValueFile file(path, std::nullopt, bound);
        EXPECT_EQ(file.Get("volume") == 4, kept) << bound;
    }
    EXPECT_EQ(ReadFile(path + ".damaged-2"), text);
    // One report comes from the sparse file and one from the bound of 12; the bound of 13 adds
    // none.
    EXPECT_EQ(log.Count(" is too large"), 2);
}

TEST(Storage, APreferenceOfAnotherTypeIsReportedOnceAndGivesItsDefault) {
    const std::string path = Profile::DataFolder() + "/preferences.json";
    // Both values parse, so the file is not damaged; only their types are wrong for the callers.
    WriteFileAtomically(path, R"({"device-id": 7, "volume": "loud"})");
    const test::LogCapture log;
    const std::string deviceId = Device::UniqueId();
    EXPECT_NE(deviceId, "7");
    // The number is not turned into the text "7". A new id takes its place and stays the same on
    // the second call.
    EXPECT_EQ(Device::UniqueId(), deviceId);
    EXPECT_EQ(Preferences::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(log.Count(path + " holds the preference device-id as another type"), 1);
    EXPECT_EQ(log.Count(path + " holds the preference volume as another type"), 1);
    EXPECT_EQ(log.Lines().size(), 2u) << testing::PrintToString(log.Lines());
    EndRun();
    EXPECT_EQ(Device::UniqueId(), deviceId);
    // The new id was saved over the number, so the next run finds a string and has nothing to
    // report: the count stays at 1.
    EXPECT_EQ(log.Count("device-id"), 1);
}

TEST(Storage, AFailedSaveIsReportedAndCanBeRepeated) {
    // A plain file under the folder's name makes every save into that folder fail until it is
    // removed.
    WriteFileAtomically(Profile::DataFolder(), "a file where the folder should be");
    Preferences::SetInt("level", 2);
    EXPECT_FALSE(Preferences::Save());
    fs::remove(Profile::DataFolder());
    // The failed save must keep the value in memory, or this second one would have nothing to
    // write.
    EXPECT_TRUE(Preferences::Save());
    EndRun();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST(Storage, SecretsAreUnreadableWithoutTheirPrivateKey) {
    const std::string folder = Profile::DataFolder();
    ProtectedStore::Set("token", "session=hunter2");
    EXPECT_FALSE(Contains(ReadFile(folder + "/secrets.box").value(), "hunter2"));
    // The comparison is exact: owner read and write, and no bit for group or others.
    EXPECT_EQ(fs::status(folder + "/secrets.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EndRun();
    EXPECT_EQ(ProtectedStore::Get("token"), "session=hunter2");
    // Ending the run first makes the next read fetch the key from disk instead of using one
    // already loaded.
    EndRun();

    fs::remove(folder + "/secrets.key");
    EXPECT_FALSE(ProtectedStore::Get("token"));
    // Losing the key costs the old secrets but must not block the store: new ones can be set and
    // deleted at once.
    EXPECT_TRUE(ProtectedStore::Set("token", "new"));
    EXPECT_TRUE(ProtectedStore::Delete("token"));
    EndRun();
    EXPECT_FALSE(ProtectedStore::Get("token"));
}

TEST(Storage, ADamagedKeyIsNamedAndKeptWithTheSecretsThatItLocks) {
    const std::string folder = Profile::DataFolder();
    ProtectedStore::Set("token", "session=hunter2");
    EndRun();
    const std::string box = ReadFile(folder + "/secrets.box").value();
    // Five bytes cannot be a key, and the log line checked below names that length.
    WriteFileAtomically(folder + "/secrets.key", "short");

    const test::LogCapture log;
    EXPECT_FALSE(ProtectedStore::Get("token"));
    EXPECT_EQ(log.Count(folder + "/secrets.key is damaged (it holds 5 bytes"), 1)
        << testing::PrintToString(log.Lines());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(ReadFile(folder + "/secrets.key.damaged-1"), "short");
    // The box is kept byte for byte beside its damaged key, so the two can still be matched up
    // later. Both moves together give a single log line.
    EXPECT_EQ(ReadFile(folder + "/secrets.box.damaged-1"), box);
    EXPECT_TRUE(ProtectedStore::Set("token", "new"));
    EndRun();
    EXPECT_EQ(ProtectedStore::Get("token"), "new");
    EndRun();

    // A missing key is reported differently from a damaged one: the message names the box that
    // cannot be opened as well as the absent key.
    fs::remove(folder + "/secrets.key");
    EXPECT_FALSE(ProtectedStore::Get("token"));
    EXPECT_EQ(log.Count(folder + "/secrets.box cannot be opened without its key " + folder + "/secrets.key"), 1);
}

TEST(Storage, ACacheKeyNeverLeavesItsFolder) {
    const FileCache cache("pictures");
    cache.Write("../../escape", "a");
    cache.Write("old", "b");
    // Finding both entries in the folder proves that the key with "../" was not followed as a
    // path.
    EXPECT_EQ(ListFiles(cache.Folder()).size(), 2u);
    // KeepOnly takes the same keys as Write, not file names, and drops every entry that is not
    // listed.
    cache.KeepOnly({"../../escape"});
    EXPECT_EQ(cache.Read("../../escape"), "a");
    EXPECT_FALSE(cache.Contains("old"));
}

TEST(Storage, ASecretOfAnotherTypeIsTakenAsMissing) {
    const std::string folder = Profile::DataFolder();
    {
        // Opening the box directly, with its key file, allows values that are not strings to be
        // stored, which ProtectedStore::Set is not used for here. The scope destroys this object
        // before ProtectedStore opens the same files.
        KeyValueFile secrets(folder + "/secrets.box", folder + "/secrets.key");
        secrets.Set("list", Json::Array({Json(1)}));
        secrets.Set("record", Json::Object({{"token", "t"}}));
        secrets.Set("text", "t");
    }
    const test::LogCapture log;
    EXPECT_FALSE(ProtectedStore::Get("list"));
    EXPECT_FALSE(ProtectedStore::Get("record"));
    EXPECT_EQ(ProtectedStore::Get("text"), "t");
    // The list and the record give one report each; the string beside them still reads normally.
    EXPECT_EQ(log.Count("is not a text"), 2);
    // Setting a string over the value of another type replaces it, and the replacement lasts into
    // the next run.
    EXPECT_TRUE(ProtectedStore::Set("list", "mended"));
    EndRun();
    EXPECT_EQ(ProtectedStore::Get("list"), "mended");
}

}  // namespace
}  // namespace tandor
