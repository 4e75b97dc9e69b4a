#pragma once

#include "platform/engine/objects/component.h"

namespace tandor {

/// Reports a match that is running although the scene was never told that it had loaded.
class CheckGameplayLoadedEvent : public Component {
protected:
    void OnCreate() override { Listen("OnCreate"); }
    void OnEnable() override { Listen("OnEnable"); }
    void OnStart() override { Listen("OnStart"); }
    void OnUpdate() override;

private:
    void Listen(const char* step);
    void GameLoaded();

    bool _alreadyGotGameLoaded = false;
};

}  // namespace tandor
