/*
 * Connects the console to the app and brings it in once. OnInitializeOnLoad fills the console's
 * hooks and listens for loaded scenes; the first one leads to LoadConsoleScene, which adds the
 * console's scene if the settings allow it. When that scene reports in, OnSceneLoaded stops
 * listening and unloads it. Logs and files to share end in Share, while mail goes through the
 * system browser as an escaped link.
 */
#include "client/devtools/console/debug_system_initialized_on_load.h"

#include <malloc.h>

#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/devtools/console/console_log.h"
#include "client/devtools/console/debug_console.h"
#include "client/devtools/console/frame_rate_text.h"
#include "client/devtools/console/share_sheet.h"
#include "client/race/relay/relay_link.h"
#include "client/race/running/sim_runner.h"
#include "client/race/start_simulation_service.h"
#include "platform/base/files.h"
#include "platform/base/run_local.h"
#include "platform/base/time.h"
#include "platform/engine/http/system_browser.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/storage/profile.h"

namespace tandor {
namespace {

/// Owns the scene listeners of the start-up, which has no instances.
struct Listening : Tracked {};
RunLocal<Listening> listening;

// Turns bytes into MiB: 3145728 bytes become 3.
constexpr float MIB = 1.f / (1024 * 1024);

void BuildConsoleScene(Object& scene) {
    BuildLayout(*scene.AddChild(DebugSystemInitializedOnLoad::CONSOLE_SCENE)->Add<DebugConsole>());
}

// Failures end here: a caller sees no exception, and the outcome goes to the log, and to a notice
// if a console exists.
void Share(const ShareRequest& request) {
    try {
        const std::string folder = ShareSheet::Share(request);
        Log::Info("[DebugSystem] Shared into {0}", folder);
        if (const auto console = DebugConsole::Current()) console->ShowNotice("Saved to " + folder);
    } catch (const std::exception& error) {
        Log::Error("[DebugSystem] Could not share: {0}", error.what());
        if (const auto console = DebugConsole::Current())
            console->ShowNotice("Could not share: " + std::string(error.what()));
    }
}

std::optional<int> RacePing() {
    // No value means that no simulation runs; 0 means that one runs without a relay link to
    // measure.
    if (!SimRunner::Default()) return std::nullopt;
    const auto starter = ServiceLocator::TryGet<StartSimulationService>();
    return starter && starter->relayLink ? starter->relayLink->RoundTripTime() : 0;
}

}  // namespace

bool DebugSystemInitializedOnLoad::ConsoleStarts() {
    const DebugSystemSetting& settings = DebugSystemSetting::Get();
    const bool production = EnvironmentSettingsProvider::GetEnvironment() == EnvironmentKind::PROD;
    // Outside production startInProduction has no effect, and with autoStartup off it cannot start
    // the console either.
    return settings.autoStartup && (!production || settings.startInProduction);
}

void DebugSystemInitializedOnLoad::OnInitializeOnLoad() {
    // The callbacks are appended to lists, so a second call would register each of them twice.
    DebugConsole::Hooks& hooks = DebugConsole::TheHooks();
    hooks.shareLog.push_back(&ShareLog);
    hooks.shareAllLogs.push_back(&ShareAllLogs);
    hooks.shareViaMail.push_back(&ShareLogToEmailClient);
    hooks.shareFiles.push_back(&ShareFiles);
    hooks.giveFeedback.push_back(&ShowGiveFeedbacks);

    hooks.appVersionCode = VersionCode();
    hooks.appBundleIdentifier = "tandor";
    hooks.logFolder = LogFolder();

    hooks.allocatedMemory.push_back(&AllocatedMemory);
    hooks.reservedMemory.push_back(&ReservedMemory);
    hooks.managedMemory.push_back(&ManagedUsedMemory);
    FrameRateText::PingSource() = &RacePing;

    // The first scene to load is the start; the console's own follows it.
    Scenes::Loaded().Subscribe(*listening, [](const std::string& scene) {
        // The console's own scene must not trigger another load, nor may a later scene while a
        // console exists. The call below still sees every scene, since it waits for the console's
        // own.
        if (scene != CONSOLE_SCENE && !Scenes::IsLoaded(CONSOLE_SCENE) && !DebugConsole::Current()) LoadConsoleScene();
        OnSceneLoaded(scene);
    });
    // Capture starts now, not with the console's scene, so entries written while the first scene
    // loads can be recorded.
    if (ConsoleStarts()) DebugConsole::SharedLog().StartCapture();
}

void DebugSystemInitializedOnLoad::LoadConsoleScene() {
    // The role is set even when the console stays out of this build.
    UserRoles::Role() = DebugSystemSetting::Get().defaultRole;
    if (ConsoleStarts()) {
        Scenes::Load(CONSOLE_SCENE, BuildConsoleScene, SceneMode::Additive);
    } else {
        // No console scene will come to end the listening, so it ends here.
        Scenes::Loaded().Unsubscribe(*listening);
    }
}

void DebugSystemInitializedOnLoad::OnSceneLoaded(const std::string& scene) {
    if (scene != CONSOLE_SCENE) return;
    Scenes::Loaded().Unsubscribe(*listening);
    Scenes::Unload(CONSOLE_SCENE);
}

void DebugSystemInitializedOnLoad::ShareLog(const std::string& log) {
    Share({.body = log, .chooserTitle = CHOOSER_TITLE});
}

std::string DebugSystemInitializedOnLoad::LogFolder() {
    return Profile::DataFolder() + "/" + LOG_FOLDER;
}

std::string DebugSystemInitializedOnLoad::VersionCode() {
    // The desktop build has no store's version code, so it is made from the version: 0.2.88 is 2088.
    const auto& numbers = ApplicationSettings::Get().version.numbers;
    int code = 0;
    // Each part takes three decimal digits: 1.2.3 becomes 1002003, and a missing part counts as 0,
    // so 1.2 becomes 1002000. A part of 1000 or more would spill into the one before it.
    for (std::size_t i = 0; i < 3; ++i) code = code * 1000 + (i < numbers.size() ? numbers[i] : 0);
    return std::to_string(code);
}

std::string DebugSystemInitializedOnLoad::LogFileName(std::string_view product, std::string_view version,
                                                      std::string_view code, const CalendarTime& local) {
    const std::string time = FormatTime("MMMM-dd_HH-mm-ss-ff", local.month, local.day, local.hour, local.minute,
                                        local.second, local.millisecond, local.year);
    return Format("{0}_{1}({2})_{3}.log", product, version, code, time);
}

void DebugSystemInitializedOnLoad::ShareAllLogs(const std::string& logs) {
    // Writes the whole log to a file first and shares its path, where ShareLog passes the text
    // itself.
    const std::string path = LogFolder() + "/" +
                             LogFileName(PRODUCT_NAME, ApplicationSettings::Get().version.ToString(), VersionCode(),
                                         Time::Local().Calendar());
    try {
        WriteFileAtomically(path, logs);
    } catch (const std::exception& error) {
        Log::Error("[DebugSystem] The log file {0} cannot be written: {1}", path, error.what());
        if (const auto console = DebugConsole::Current()) console->ShowNotice("Could not write " + path);
        // Without the file there is nothing to share.
        return;
    }
    Share({.files = {path}, .chooserTitle = CHOOSER_TITLE});
}

void DebugSystemInitializedOnLoad::ShareFiles(const std::vector<std::string>& filePaths) {
    if (filePaths.empty()) return;
    Share({.files = filePaths, .chooserTitle = CHOOSER_TITLE});
}

std::string DebugSystemInitializedOnLoad::EscapeUrl(std::string_view text) {
    constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // std::isalnum is undefined for negative values other than EOF, and the shift below needs
        // the plain byte value.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '*') {
            escaped += c;
        } else if (c == ' ') {
            // In a mailto link a plus sign stands for itself, so it cannot replace a space.
            escaped += "%20";
        } else {
            escaped += '%';
            // Writes the high four bits, then the low four: '&' is 0x26 and becomes "%26". A
            // character of several UTF-8 bytes gives one such group for each byte.
            escaped += HEX[byte >> 4];
            escaped += HEX[byte & 15];
        }
    }
    return escaped;
}

void DebugSystemInitializedOnLoad::ShareLogToEmailClient(const std::string& logs) {
    const DebugSystemSetting& settings = DebugSystemSetting::Get();
    std::string recipients;
    // The list is joined before it is escaped, so its commas reach the link as "%2C".
    for (const std::string& recipient : settings.mailRecipients)
        recipients += (recipients.empty() ? "" : ",") + recipient;
    SystemBrowser::Open(Format(DebugSystemSetting::mailTemplate, EscapeUrl(recipients), EscapeUrl(settings.mailSubject),
                               EscapeUrl(logs)));
}

float DebugSystemInitializedOnLoad::AllocatedMemory() {
    const struct mallinfo2 info = mallinfo2();
    // malloc counts blocks it maps directly apart from its arenas, so hblkhd is added to the bytes
    // in use.
    return static_cast<float>(info.uordblks + info.hblkhd) * MIB;
}

float DebugSystemInitializedOnLoad::ReservedMemory() {
    const struct mallinfo2 info = mallinfo2();
    // arena also counts free bytes that malloc holds, so this reading is not below the allocated
    // one for the same state.
    return static_cast<float>(info.arena + info.hblkhd) * MIB;
}

float DebugSystemInitializedOnLoad::ManagedUsedMemory() {
    // The client has no garbage-collected heap; the heap in use stands for it.
    return static_cast<float>(mallinfo2().uordblks) * MIB;
}

}  // namespace tandor
