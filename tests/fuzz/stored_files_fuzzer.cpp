// The first byte picks a file that the client reads back from the device, and the rest is what the file holds, or what
// is stored under one of its keys. Whatever that is, the reader must answer with something or with its own error, and
// the next run must start.

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "client/accounts/providers/firebase_services_manager.h"
#include "client/accounts/providers/fractal_rest_api.h"
#include "client/analytics/rest/game_analytics_events_storage.h"
#include "client/app/images/image_cache_service.h"
#include "client/app/service_locator.h"
#include "client/app/settings/balancing_database.h"
#include "client/app/settings/environment_configs_container.h"
#include "client/app/settings/quality_settings_manager.h"
#include "client/content/balancing/json_reader.h"
#include "client/content/balancing_manager.h"
#include "client/devtools/console/debug_command.h"
#include "client/devtools/tools/drivon_builder_tool_canvas_manager.h"
#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/engine/content/asset_files.h"
#include "platform/engine/content/bundle_store.h"
#include "platform/engine/content/catalogue.h"
#include "platform/engine/content/content.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/storage/key_value_file.h"
#include "platform/engine/storage/preferences.h"
#include "platform/engine/storage/profile.h"
#include "platform/engine/storage/protected_store.h"
#include "platform/kits/attribution/attribution.h"
#include "platform/kits/sign_in/local_cloud_auth.h"

using namespace tandor;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t SHA256_BYTES = 32;

/// Where the profile's files lie, made afresh for each input. It is in memory where the system has a folder for that,
/// since every file is written through to the disk, and it goes when the fuzzer stops.
class ScratchFolder {
public:
    ScratchFolder() {
        const fs::path memory = "/dev/shm";
        path = ((fs::is_directory(memory) ? memory : fs::temp_directory_path()) / "stored-files-XXXXXX").string();
        if (!mkdtemp(path.data())) std::abort();
        setenv("XDG_DATA_HOME", (path + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (path + "/cache").c_str(), 1);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string path;
};

const std::string& Scratch() {
    static const ScratchFolder folder;
    return folder.path;
}

/// A console command with one variable of each kind, as the debug console restores them.
class StoredCommand final : public DebugCommand {
public:
    StoredCommand() {
        AddSlider("slider", slider, -1, 1, [] {});
        AddCheckBox("check", check, [] {});
        AddChoice("choice", choice, {0.5f, 2}, [] {});
        AddEnum("level", level, [] {});
    }
    std::string FullClassName() const override { return "StoredCommand"; }

    float slider = 0, choice = 0.5f;
    bool check = false;
    LogLevel level = LogLevel::Info;
};

/// Reads the records of sessions as the sign-in providers do.
struct SessionRecords : SignInProvider {
    using SignInProvider::LoadRecord;
};

/// The keys under which the client keeps its secrets.
const std::vector<std::string>& SecretKeys() {
    static const std::vector<std::string> keys = {FirebaseServicesManager::FirebaseSessionKey(),
                                                  "FractalServicesManager.Session", "LocalCloudAuth.User-project",
                                                  "LocalWallet.Key", "LocalWallet.Session"};
    return keys;
}

void ReadPreferences() {
    GameAnalyticsEventsStorage::Load();
    QualitySettingsManager::GetDefaultQualityLevel();
    StoredCommand().LoadStoredValues();
    for (const char* key : {"quality_level", GameAnalyticsEventsStorage::EVENTS_STORAGE_KEY, "StoredCommand_slider"}) {
        Preferences::GetInt(key);
        Preferences::GetFloat(key);
        Preferences::GetString(key);
    }
}

void ReadSecrets() {
    for (const std::string& key : SecretKeys()) ProtectedStore::Get(key);
    SessionRecords::LoadRecord<FirebaseSessionInfo>(FirebaseServicesManager::FirebaseSessionKey(), "FirebaseSession");
    SessionRecords::LoadRecord<FractalSessionInfo>("FractalServicesManager.Session", "FractalSession");
    LocalCloudAuth("http://127.0.0.1:1/", {.projectId = "project"}).CurrentUser();
}

void ReadCatalogue(const std::string& text) {
    const std::string folder = Scratch() + "/served";
    fs::create_directories(folder);
    WriteFileAtomically(folder + "/" + Catalogue::FILE_NAME, text);
    // Each bundle that it names lies beside it, and may be shorter than the catalogue says.
    try {
        for (const Bundle& bundle : ReadJson<Catalogue>(text).bundles) {
            if (FromHex(bundle.sha256).value_or("").size() != SHA256_BYTES) continue;
            WriteFileAtomically(folder + "/" + bundle.FileName(), text.substr(0, text.size() / 2));
        }
    } catch (const JsonError&) {
    }
    try {
        BundleStore store;
        store.MountServedFolder(folder);
        for (const Bundle& bundle : store.Bundles()) {
            for (const BundledFile& file : bundle.files) AssetFiles::TryRead(file.path);
        }
    } catch (const ContentError&) {
        // The catalogue is refused as a whole.
    } catch (const AssetError&) {
        // A file that it lists is not all there.
    }
}

void ReadEnvironment(const std::string& text) {
    const std::string path = Scratch() + "/environment.json";
    WriteFileAtomically(path, text);
    EnvironmentConfigsContainer::SetOverlayFile(path);
    try {
        EnvironmentConfigsContainer::Load();
    } catch (const JsonError&) {
        // Stops the start with a message that names the file.
    }
}

/// The balancing as far as a racer needs it: its attributes as the shipped file has them, read once rather than
/// with every other file in every run.
class ShippedAttributes final : public BalancingManager {
protected:
    void OnCreate() override {
        static const DrivonAttributes shipped =
            JsonReader::GetDrivonAttributes(Json::Parse(AssetFiles::Read(BalancingDatabase::Get().drivonsAttributes)));
        DrivonAttributesConfig = shipped;
        ServiceLocator::Register<BalancingManager>(Ref<BalancingManager>(*this));
    }
};

/// The racer builder's saved racers, as a list of texts or as the whole stored value.
void ReadSavedRacers(const std::string& text) {
    // A racer takes its stats from the balancing.
    Object::Create("Balancing")->Add<ShippedAttributes>();
    const std::string list = Json::Array({Json(text)}).ToString();
    for (const std::string& stored : {text, list}) {
        Preferences::SetString(DrivonBuilderToolCanvasManager::PREFERENCE_SAVE_KEY, stored);
        Object::Create("Builder")->Add<DrivonBuilderToolCanvasManager>()->LoadSavedDrivons();
    }
}

/// Runs `read` as one run of the client, whose end discards what it kept in memory.
template <class Read>
void InARun(Read read) {
    ManualClock clock;
    const Engine engine({.clock = &clock});
    Log::SetEnabled(false);
    read();
}

void Read(std::uint8_t choice, const std::string& text) {
    const std::string data = Profile::DataFolder();
    switch (choice % 9) {
        case 0:
            WriteFileAtomically(data + "/preferences.json", text);
            ReadPreferences();
            break;
        case 1:
            for (const char* key : {GameAnalyticsEventsStorage::EVENTS_STORAGE_KEY, "StoredCommand_slider",
                                    "StoredCommand_check", "StoredCommand_choice", "StoredCommand_level"})
                Preferences::SetString(key, text);
            ReadPreferences();
            break;
        case 2:
            WriteFileAtomically(data + "/attribution.json", text);
            Attribution::RecordedEvents();
            Attribution::Event("again");
            break;
        case 3:
            // One secret, through the store that seals the whole file again with each change. The next case gives
            // every secret at once.
            ProtectedStore::Set(SecretKeys()[choice / 9 % SecretKeys().size()], text);
            break;
        case 4: {
            // The secrets as a whole, sealed with their key as the client would.
            std::optional<Json> entries;
            try {
                entries = Json::Parse(text);
            } catch (const JsonError&) {
                return;
            }
            KeyValueFile file(data + "/secrets.box", data + "/secrets.key");
            if (entries->IsObject()) {
                for (const JsonMember& member : entries->Members()) file.Set(member.key, member.value);
            } else {
                for (const std::string& key : SecretKeys()) file.Set(key, *entries);
            }
            file.Save();
            break;
        }
        case 5: {
            const std::string url = "http://127.0.0.1/picture.png";
            fs::create_directories(ImageCacheService::CacheDirectory());
            WriteFileAtomically(ImageCacheService::GetFilename(url), text);
            ImageCacheService::LoadTexture(url);
            break;
        }
        case 6: ReadCatalogue(text); break;
        case 7: ReadEnvironment(text); break;
        default: ReadSavedRacers(text); break;
    }
}

}  // namespace

// Most files that the fuzzer makes are refused with an exception, and at each one the sanitizer sweeps the stack frames
// that it keeps to catch a use after return, which took a quarter of the fuzzer's time. The tests keep that check for
// the same readers.
extern "C" const char* __asan_default_options() {
    return "detect_stack_use_after_return=0";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    Log::SetEnabled(false);
    const std::string& folder = Scratch();
    fs::remove_all(folder + "/data");
    fs::remove_all(folder + "/cache");

    InARun([&] { Read(data[0], std::string(reinterpret_cast<const char*>(data) + 1, size - 1)); });
    // The secrets are written in one run and read back in the next.
    if (data[0] % 9 == 3 || data[0] % 9 == 4) InARun(ReadSecrets);
    return 0;
}
