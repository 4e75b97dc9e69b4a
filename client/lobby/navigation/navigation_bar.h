#pragma once

#include "platform/engine/objects/component.h"

namespace tandor {

/// The band below the lobby that leads to the racers, masks, decks and arenas.
class NavigationBar : public Component {
public:
    /// Canvas units.
    static constexpr float HEIGHT = 128;

    void OnGoHomePressed();
    void OnNavMenuPressed();
    void OnMaskScreenSelected();
    void OnDeckScreenSelected(bool isArenaPaymentFlow);
    void OnDrivonsScreenSelected();
    void OnArenaSelected();
};

void BuildLayout(NavigationBar& bar);

}  // namespace tandor
