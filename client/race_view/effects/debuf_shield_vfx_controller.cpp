/*
 * Keeps the shield kinds that a racer holds in a list, in the order in which they were first
 * gained. Activate adds stacks, while the shield event reports only the total that is left, so
 * SetBotAttribute works out how many were used and takes them from the front of the list. Activate
 * must run before such an event, because it sets the racer that events are matched against.
 */
#include "client/race_view/effects/debuf_shield_vfx_controller.h"

#include "client/race/race_dispatcher.h"
#include "platform/base/log.h"

namespace tandor {

void DebufShieldVFXComponent::React() const {
    if (!shieldReactionVFX) return;
    // Switching it off first makes it start afresh if it is still on from the last use.
    shieldReactionVFX->SetActive(false);
    shieldReactionVFX->SetActive(true);
}

void DebufShieldVFXController::OnStart() {
    RaceDispatcher().On<sim::EventBotDebuffShieldChanged>().Subscribe(*this,
                                                                      &DebufShieldVFXController::SetBotAttribute);
}

void DebufShieldVFXController::Activate(IBotView& botView, const std::string& vfxId) {
    _botView = &botView;
    for (const auto& shield : _activeDebufShield) {
        Log::Info("Already Active => shield ID: {0}", shield->ShieldId);
        if (shield->ShieldId != vfxId) continue;
        ++shield->Stacks;
        return;
    }
    // An id that matches no component shows nothing.
    for (const auto& shield : debufShieldVFXComponents) {
        if (shield->ShieldId != vfxId) continue;
        Log::Info("Not Active => shield ID: {0}", shield->ShieldId);
        shield->Stacks = 1;
        _activeDebufShield.push_back(shield);
        shield->SetActive(true);
    }
}

void DebufShieldVFXController::SetBotAttribute(const sim::EventBotDebuffShieldChanged& event) {
    if (event.bot.PlayerId != _botView->PlayerRef()) return;
    const sim::Fixed amount = event.bot.DebuffShield.CurrentValue;
    Log::Info("e.bot.debuffShield.CurrentValue: {0} | targetShieldValue: {1}", amount.ToString(), amount.AsInt());

    // The surplus is the stacks shown less the amount left. With stacks of 1 and 2 and an amount
    // of 1 it is 2, so the first kind loses its only stack and the second keeps 1. A surplus of 0
    // or less takes nothing.
    int surplus = -amount.AsInt();
    for (const auto& shield : _activeDebufShield) surplus += shield->Stacks;
    for (const auto& shield : _activeDebufShield) {
        if (surplus <= 0) break;
        Log::Info("Debuf Shield VFX => _activeDebufShield[i].Stacks: {0} | difference: {1}", shield->Stacks, surplus);
        shield->React();
        const int used = std::min(surplus, shield->Stacks);
        shield->Stacks -= used;
        surplus -= used;
    }
    // Spent kinds are removed only after the loop, which would break if the list shrank under it.
    DeactivateShieldComponents();
}

void DebufShieldVFXController::DeactivateShieldComponents() {
    std::erase_if(_activeDebufShield, [](const Ref<DebufShieldVFXComponent>& shield) {
        if (shield->Stacks > 0) return false;
        shield->SetActive(false);
        Log::Info("Update Shield: {0}", shield->ShieldId);
        return true;
    });
}

void DebufShieldVFXController::Deactivate() {
    for (const auto& shield : std::exchange(_activeDebufShield, {})) {
        shield->Stacks = 0;
        shield->SetActive(false);
    }
}

}  // namespace tandor
