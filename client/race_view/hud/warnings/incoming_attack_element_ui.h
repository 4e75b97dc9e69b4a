#pragma once

#include <string>
#include <vector>

#include "client/race_view/hud/warnings/incoming_attack_icon_element.h"
#include "platform/engine/ui/widgets/label.h"
#include "simulation/model/enums.h"

namespace tandor {

/// The warnings of one kind of attack, or of one lane: up to three icons, and a count of them all.
class IncomingAttackElementUI : public Component {
public:
    /// As seen from the local racer.
    enum class LanePosition { Left, Middle, Right };
    /// An attack that the panel holds.
    struct CardIdData {
        int cardUniqueID;
        std::string cardId;
    };

    sim::ETargetingType targetingType{};
    LanePosition lanePosition = LanePosition::Middle;
    /// Its object is the count's badge.
    Ref<ui::Label> quantityText;
    /// Those in use come first.
    std::vector<Ref<IncomingAttackIconElement>> icons;

    void AddNewIncomingAttack(int cardUniqueId, const std::string& cardId, ui::Sprite sprite, float secondsToHitTarget);
    /// Does nothing for an attack that the panel does not hold.
    void RemoveIncomingAttack(int cardUniqueId, bool reachedTarget);
    void RemoveAllIncomingAttacks();
    void SetIconVariant(int cardUniqueId, IncomingAttackIconElement::IconVariants variant);
    int Count() const { return static_cast<int>(_shown.size() + _queued.size()); }
    /// Those shown, in the order of their icons, then those that wait, in the order they came.
    std::vector<CardIdData> GetCardsIDs() const;

protected:
    void OnCreate() override { RemoveAllIncomingAttacks(); }

private:
    /// An attack that waits for an icon.
    struct HiddenAttackData {
        int cardUniqueId;
        std::string cardId;
        ui::Sprite icon;
    };

    void Show(CardIdData attack, ui::Sprite sprite, float secondsToHitTarget);
    void OnIconGone();
    void ShowCount();
    void SetIconsAlphaState();

    /// The cards that the first icons stand for.
    std::vector<CardIdData> _shown;
    std::vector<HiddenAttackData> _queued;
};
BOOST_DESCRIBE_ENUM(IncomingAttackElementUI::LanePosition, Left, Middle, Right)

}  // namespace tandor
