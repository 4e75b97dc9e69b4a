#pragma once

#include <iterator>
#include <vector>

#include "client/lobby/how_to_play/how_to_play_screen.h"
#include "tests/support/driver.h"

namespace tandor::test {

/// The sections of the rules screen whose toggles are on.
inline std::vector<int> SectionsShown(Driver& driver) {
    std::vector<int> on;
    const auto& toggles = driver.Find("HowToPlayScreen")->Get<HowToPlayScreen>()->toggles;
    for (int section = 0; section < std::ssize(toggles); ++section)
        if (toggles[section]->IsOn()) on.push_back(section);
    return on;
}

}  // namespace tandor::test
