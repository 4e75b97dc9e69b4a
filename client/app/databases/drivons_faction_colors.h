#pragma once

#include "client/kit/theme.h"
#include "simulation/model/enums.h"

namespace tandor {

/// The colour of each faction.
class DrivonsFactionColors {
public:
    /// A neutral one for `All`, and for a value that is no faction.
    static constexpr Color GetFactionColor(sim::EFactionTypes faction) {
        switch (faction) {
            case sim::EFactionTypes::Tek: return theme::Cyan;
            case sim::EFactionTypes::Styler: return theme::Pink;
            case sim::EFactionTypes::Boff: return theme::Amber;
            default: return theme::Muted;
        }
    }
};

}  // namespace tandor
