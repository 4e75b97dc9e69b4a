#pragma once

#include <string>
#include <vector>

#include "platform/engine/http/system_browser.h"

namespace tandor::test {

/// Takes the place of the desktop's browser while it lives, and keeps every address it is handed.
class OpenedLinks {
public:
    OpenedLinks() {
        SystemBrowser::SetLauncher([this](const std::string& url) {
            links.push_back(url);
            return true;
        });
    }
    ~OpenedLinks() {
        SystemBrowser::SetLauncher([](const std::string&) { return false; });
    }
    OpenedLinks(const OpenedLinks&) = delete;
    OpenedLinks& operator=(const OpenedLinks&) = delete;

    std::vector<std::string> links;
};

}  // namespace tandor::test
