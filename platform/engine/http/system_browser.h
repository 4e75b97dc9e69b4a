#pragma once

#include <functional>
#include <string>

namespace tandor {

/// Shows web pages outside the game. A run without a window opens none, unless it sets a launcher.
class SystemBrowser {
public:
    /// Gets a checked address and says whether it could be shown.
    using Launcher = std::function<bool(const std::string& url)>;

    /// Takes http and https addresses, and mail links whose fields are escaped. Logs a warning and returns false
    /// when nothing was opened.
    static bool Open(const std::string& url);

    /// Replaces the desktop's browser for the rest of the run.
    static void SetLauncher(Launcher launcher);
};

}  // namespace tandor
