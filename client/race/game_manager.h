#pragma once

#include "client/app/startup/internet_required_service.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// Brings the game's services up once the internet is there.
class GameManager : public Component, public IInternetRequiredService {
public:
    bool GameInitialized() const { return _gameInitialized; }

    void OnInternetStatusUpdate(bool available) override { _gameInitialized = available; }

private:
    bool _gameInitialized = false;
};

}  // namespace tandor
