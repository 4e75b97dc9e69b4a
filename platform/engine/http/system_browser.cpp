#include "platform/engine/http/system_browser.h"

#include <algorithm>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/engine/engine.h"
#include "platform/engine/http/web_address.h"

namespace tandor {
namespace {

/// Hands addresses to the desktop's opener, as a plain argument and through no shell.
class DesktopLauncher {
public:
    bool operator()(std::string url) {
        if (Engine::Current().Options().display != DisplayMode::Window) return false;
        std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

        std::string program = "xdg-open";
        char* arguments[] = {program.data(), url.data(), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
        _children.push_back(child);
        return true;
    }

private:
    std::vector<pid_t> _children;
};

struct Browser {
    SystemBrowser::Launcher launch = DesktopLauncher{};
};

RunLocal<Browser> browser;

/// A mail link only fills in the mail program's form. Its fields come percent-escaped, so a space, a control
/// character or a quote means that something unescaped slipped in.
bool IsMailForm(const std::string& url) {
    return url.starts_with("mailto:") && std::ranges::none_of(url, [](const unsigned char c) {
               return c <= ' ' || c == 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\';
           });
}

}  // namespace

// The log leaves the address out, because a sign-in page carries secrets in it.
bool SystemBrowser::Open(const std::string& url) {
    if (IsMailForm(url)) {
        if (browser->launch(url)) return true;
        Log::Warning("A link was not opened: no mail program could be started");
        return false;
    }
    const auto address = WebAddress::Parse(url);
    if (address && browser->launch(address->url)) return true;
    Log::Warning("A link was not opened: {0}", address ? "no browser could be started" : "it is not a web address");
    return false;
}

void SystemBrowser::SetLauncher(Launcher launcher) {
    browser->launch = std::move(launcher);
}

}  // namespace tandor
