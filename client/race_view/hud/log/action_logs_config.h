#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/kit/theme.h"
#include "simulation/model/enums.h"

namespace tandor {

/// How the action log speaks of one type of effect.
struct EffectBehaviourLogItem {
    std::string logActionText;
    /// It hurts or hinders its target. Any other effect is logged as a deflection.
    bool isAttackOrDebuffAction = false;
};

/// A row of the table of verbs.
struct EffectBehaviourLogItemConfig {
    sim::EEffectTypeBehavior EffectTypeBehaviour{};
    tandor::EffectBehaviourLogItem EffectBehaviourLogItem;
};

/// The action log's words and colours, and the names of racers who have no handle.
struct ActionLogsConfig {
    using Verbs = std::map<sim::EEffectTypeBehavior, EffectBehaviourLogItem>;

    /// What a racer is called.
    struct PronounNameData {
        std::string Name;
        std::string ReflexivePronoun;
    };

    /// The sheet of the coloured effect icons.
    static constexpr const char* EFFECTS_SHEET = "UI_TEX_Effects_Colored";

    Color highlightColor = theme::Amber;
    Color boffColor = theme::Violet;
    Color stylerColor = theme::Pink;
    Color tekColor = theme::Cyan;
    std::string DefaultActionName = "hit";
    std::vector<EffectBehaviourLogItemConfig> effectBehaviourLogConfigs = ShippedVerbs();
    PronounNameData BotName{"C-Bot", "itself"};
    PronounNameData LocalPlayerName{"You", "yourself"};
    PronounNameData OpponentPlayerName{"Opponent", "themselves"};

    /// As a colour tag takes it: RRGGBBAA.
    static std::string HexaString(Color color);

    /// Throws when two rows have the same type.
    Verbs GetActionLogsEffects() const;

    /// Gives rich text an icon for each effect that the log names. Only the first call counts.
    static void AddEffectSprites();

private:
    static std::vector<EffectBehaviourLogItemConfig> ShippedVerbs();
};

}  // namespace tandor
