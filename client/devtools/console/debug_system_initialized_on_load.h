#pragma once

#include <string>
#include <vector>

#include "platform/base/date_time.h"

namespace tandor {

/// Wires the game into the debug console at start: what sharing and feedback do, the app's identity, the memory
/// readings and the race's ping; and brings the console in once the first scene has loaded, unless its settings
/// keep it out of this build.
class DebugSystemInitializedOnLoad {
public:
    static constexpr const char* CONSOLE_SCENE = "DebugLogConsole";
    static constexpr const char* LOG_FOLDER = "DebugSystemLogs";
    static constexpr const char* CHOOSER_TITLE = "Select Sharing App";
    static constexpr const char* PRODUCT_NAME = "Tandor";

    /// Before the first scene loads.
    static void OnInitializeOnLoad();
    /// Once the first scene has loaded.
    static void LoadConsoleScene();
    static void OnSceneLoaded(const std::string& scene);
    /// Whether this build starts the console at all: the settings ask for it, and a production build only if they
    /// say so.
    static bool ConsoleStarts();

    static void ShareLog(const std::string& log);
    static void ShareAllLogs(const std::string& logs);
    static void ShareFiles(const std::vector<std::string>& filePaths);
    static void ShareLogToEmailClient(const std::string& logs);
    static std::string EscapeUrl(std::string_view text);
    /// Left empty: the request arrives here, and nothing more is done with it.
    static void ShowGiveFeedbacks() {}

    static float AllocatedMemory();
    static float ReservedMemory();
    static float ManagedUsedMemory();

    /// "{product}_{version}({code})_{March-03_14-05-09-37}.log".
    static std::string LogFileName(std::string_view product, std::string_view version, std::string_view code,
                                   const CalendarTime& local);
    static std::string LogFolder();
    static std::string VersionCode();
};

}  // namespace tandor
