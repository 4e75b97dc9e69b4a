#include "client/race_view/hud/warnings/incoming_attack_element_ui.h"

#include <algorithm>

#include "platform/base/text.h"

namespace tandor {

void IncomingAttackElementUI::AddNewIncomingAttack(int cardUniqueId, ui::Sprite sprite, float secondsToHitTarget) {
    SetActive(true);
    if (Count() < std::ssize(icons)) {
        Show(cardUniqueId, std::move(sprite), secondsToHitTarget);
        SetIconsAlphaState();
    } else {
        _queued.push_back({cardUniqueId, std::move(sprite)});
    }
    ShowCount();
}

void IncomingAttackElementUI::Show(int cardUniqueId, ui::Sprite sprite, float secondsToHitTarget) {
    IncomingAttackIconElement& icon = *icons.at(_shown.size());
    icon.GetObject().SetSiblingIndex(0);
    icon.EnableIcon(std::move(sprite), secondsToHitTarget);
    _shown.push_back(cardUniqueId);
}

void IncomingAttackElementUI::RemoveIncomingAttack(int cardUniqueId, bool reachedTarget) {
    if (const auto shown = std::ranges::find(_shown, cardUniqueId); shown != _shown.end()) {
        const auto icon = icons.begin() + (shown - _shown.begin());
        (*icon)->DisableIcon(reachedTarget, {*this, &IncomingAttackElementUI::OnIconGone});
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
        Show(_queued.front().cardUniqueId, _queued.front().icon, 0);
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
    const auto shown = std::ranges::find(_shown, cardUniqueId);
    if (shown != _shown.end()) icons[shown - _shown.begin()]->SetVariant(variant);
}

void IncomingAttackElementUI::ShowCount() {
    quantityText->SetText(ToText(Count()));
    quantityText->SetActive(Count() > 1);
}

void IncomingAttackElementUI::SetIconsAlphaState() {
    for (int i = 0; i < std::ssize(_shown); ++i) icons[i]->SetAlphaState(i);
}

}  // namespace tandor
