/*
 * Shares a fixed row of icons among any number of attacks. The attack at a given index of the
 * shown list belongs to the icon at that index, and the rest wait in a queue. Removing a shown
 * attack starts its icon's exit, and the end of that animation lets waiting attacks in or hides
 * the empty panel.
 */
#include "client/race_view/hud/warnings/incoming_attack_element_ui.h"

#include <algorithm>

#include "platform/base/text.h"

namespace tandor {

void IncomingAttackElementUI::AddNewIncomingAttack(int cardUniqueId, const std::string& cardId, ui::Sprite sprite,
                                                   float secondsToHitTarget) {
    SetActive(true);
    // Waiting attacks count too. With three icons, three shown and one waiting, removing a shown
    // one leaves a count of 3, so a newcomer queues behind the waiting attack instead of
    // overtaking it.
    if (Count() < std::ssize(icons)) {
        Show({cardUniqueId, cardId}, std::move(sprite), secondsToHitTarget);
        SetIconsAlphaState();
    } else {
        _queued.push_back({cardUniqueId, cardId, std::move(sprite)});
    }
    ShowCount();
}

void IncomingAttackElementUI::Show(CardIdData attack, ui::Sprite sprite, float secondsToHitTarget) {
    // Taken before the attack is added, so the size of the list is the index of the first free
    // icon.
    IncomingAttackIconElement& icon = *icons.at(_shown.size());
    icon.GetObject().SetSiblingIndex(0);
    icon.EnableIcon(std::move(sprite), secondsToHitTarget);
    _shown.push_back(std::move(attack));
}

void IncomingAttackElementUI::RemoveIncomingAttack(int cardUniqueId, bool reachedTarget) {
    if (const auto shown = std::ranges::find(_shown, cardUniqueId, &CardIdData::cardUniqueID); shown != _shown.end()) {
        const auto icon = icons.begin() + (shown - _shown.begin());
        (*icon)->DisableIcon(reachedTarget, {*this, &IncomingAttackElementUI::OnIconGone});
        // Keeps the icons in step with the shortened list: A, B, C without B becomes A, C, B. The
        // leaving icon goes last and is reused only after the others.
        std::rotate(icon, icon + 1, icons.end());
        _shown.erase(shown);
    } else if (const auto queued = std::ranges::find(_queued, cardUniqueId, &HiddenAttackData::cardUniqueId);
               queued != _queued.end()) {
        _queued.erase(queued);
    }
    ShowCount();
}

void IncomingAttackElementUI::OnIconGone() {
    if (Count() == 0) return RemoveAllIncomingAttacks();

    while (!_queued.empty() && _shown.size() < icons.size()) {
        const HiddenAttackData& next = _queued.front();
        // The queue keeps no time to the hit, so a late icon starts without a countdown.
        Show({next.cardUniqueId, next.cardId}, next.icon, 0);
        _queued.erase(_queued.begin());
    }
    SetIconsAlphaState();
}

void IncomingAttackElementUI::RemoveAllIncomingAttacks() {
    _shown.clear();
    _queued.clear();
    for (const auto& icon : icons) icon->DisableIconWithoutAnim();
    SetActive(false);
}

void IncomingAttackElementUI::SetIconVariant(int cardUniqueId, IncomingAttackIconElement::IconVariants variant) {
    // Attacks still waiting are not found here, and their variant is not remembered.
    const auto shown = std::ranges::find(_shown, cardUniqueId, &CardIdData::cardUniqueID);
    if (shown != _shown.end()) icons[shown - _shown.begin()]->SetVariant(variant);
}

std::vector<IncomingAttackElementUI::CardIdData> IncomingAttackElementUI::GetCardsIDs() const {
    std::vector<CardIdData> attacks = _shown;
    for (const HiddenAttackData& waiting : _queued) attacks.push_back({waiting.cardUniqueId, waiting.cardId});
    return attacks;
}

void IncomingAttackElementUI::ShowCount() {
    quantityText->SetText(ToText(Count()));
    quantityText->SetActive(Count() > 1);
}

void IncomingAttackElementUI::SetIconsAlphaState() {
    for (int i = 0; i < std::ssize(_shown); ++i) icons[i]->SetAlphaState(i);
}

}  // namespace tandor
