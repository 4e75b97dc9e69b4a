#pragma once

#include <string>

#include "client/competition_view/tournaments/wins_and_losses_bar.h"
#include "tests/support/driver.h"

namespace tandor::test {

/// The dots that a tournament run's bar has lit: the wins, and the losses that end the run.
struct RunDots {
    int wins = 0;
    int losses = 0;

    friend bool operator==(const RunDots&, const RunDots&) = default;
    friend void PrintTo(const RunDots& dots, std::ostream* out) {
        *out << dots.wins << " wins, " << dots.losses << " losses";
    }
};

inline RunDots LitDots(const Driver& driver, const std::string& bar) {
    const Ref<Object> found = driver.Find(bar);
    if (!found) throw DriverError("No bar " + bar + " shows.");
    const auto& shown = *found->Get<WinsAndLosses_Bar>();
    const auto count = [](const Object& row, Color lit) {
        int lights = 0;
        for (const Ref<Object>& dot : row.Children()) lights += dot->Get<ui::Graphic>()->color == lit;
        return lights;
    };
    return {count(*shown.winRoot, shown.winResultDotColor), count(*shown.lossRoot, shown.loseResultDotColor)};
}

}  // namespace tandor::test
