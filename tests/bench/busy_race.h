#pragma once

#include "simulation/rules/cards/deck_rules.h"
#include "tests/support/race_journey.h"

namespace tandor::test {

/// Draws every frame of a race in which the cards never stop coming.
class BusyRace : public RaceJourney {
protected:
    BusyRace() {
        options.engine.display = DisplayMode::Offscreen;
        options.engine.drawsEveryFrame = true;
    }

    /// Steps the frame of this number.
    void Fight(int frame) {
        if (frame % FRAMES_BETWEEN_CARDS == 0) {
            PlayAnyCard(PLAYER, OPPONENT);
            PlayAnyCard(OPPONENT, PLAYER);
        }
        driver.Step();
    }

private:
    static constexpr int FRAMES_BETWEEN_CARDS = 45;

    static void PlayAnyCard(sim::PlayerSlot racer, sim::PlayerSlot target) {
        Racer(racer).Pulses.Set(Racer(racer).Pulses.MaxValue);
        const sim::CardInfo& card = Frame().Resolve(sim::FindDeck(Frame(), racer)->cardsInHand)[0];
        Game().SendCommand(racer, sim::PlayCardCommand{card.UniqueId, target});
    }
};

}  // namespace tandor::test
