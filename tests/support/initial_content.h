#pragma once

#include "client/app/content/addressable_manager.h"

namespace tandor::test {

/// Content whose initial download ends when the test says so.
class InitialContent : public AddressableManager {
public:
    void Finish() {
        _initialAssetsDownloaded = true;
        OnInitialAssetsDownloadCompleted.Raise();
    }
};

}  // namespace tandor::test
