/*
 * Turns race facts into rich-text sentences for the action log. The name and pronoun lookups try
 * the players' records first and fall back to the defaults in the configuration. The sentence
 * builders take names that are already resolved and add verbs, sprites and values to them. The
 * verb table, made once from the configuration, supplies the wording and decides whether an effect
 * reads as an attack or as a deflection. Nothing here changes after construction, so the calls
 * need no order.
 */
#include "client/race_view/hud/log/log_text_formatter.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/app/service_locator.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/spectator/spectate_service.h"
#include "platform/base/log.h"

namespace tandor {
namespace {

using Effect = sim::EEffectTypeBehavior;

/// Null for the AI, and for a player whom this client does not know.
std::shared_ptr<PlayerData> RecordOf(const sim::RuntimePlayer* player) {
    // The records may not be registered at all. That also gives null, so a caller cannot tell a
    // missing service from an unknown player by this result alone.
    const auto players = ServiceLocator::TryGet<PlayersDataManager>();
    return players && player && !player->isBot ? players->ContainsPlayerData(player->playfabId.value_or("")) : nullptr;
}

// Names the sheet as well as the sprite, unlike the bare sprite tags in the sentences below, which
// give only a name.
std::string SheetSprite(const std::string& name) {
    return Format(R"(<sprite="{0}" name="{1}">)", ActionLogsConfig::EFFECTS_SHEET, name);
}

// Picks the debuff that was turned away. Unless the main effect is a burn, the first slow-down,
// stun or burn in the card's own order wins: effects listed as Damage, Stun, SlowDown give Stun.
// The text is empty when the card has none of the three.
std::string GetDeflectedDebuffEffectName(const sim::CardData& card, Effect main) {
    if (main == Effect::Burn) return ToText(card.HasEffectType(Effect::Burn) ? Effect::Burn : Effect{});
    for (const sim::CardEffectData& effect : card.CardEffects) {
        const Effect type = effect.EffectType;
        if (type == Effect::SlowDown || type == Effect::Stun || type == Effect::Burn) return ToText(type);
    }
    return {};
}

/// How hard the card hits, or for how long.
std::string EffectValue(const sim::CardData& card, Effect main) {
    // A card without the main effect counts as value 0 and duration 0.
    const sim::CardEffectData* effect = card.GetEffectData(main);
    const float value = effect ? effect->Value.AsFloat() : 0;
    const float seconds = effect ? effect->BaseDurationInSeconds.AsFloat() : 0;
    // Damage shows its strength even when it has a duration. Other effects show seconds if they
    // last, and an obstacle shows seconds even at zero: a stun of 1.5 seconds reads "1.5s", a
    // damage of 12 reads "12".
    const bool timed = main != Effect::Damage && (seconds > 0 || card.LogicCardType == sim::ELogicCardTypes::Obstacle);

    // Fixed-point numbers are rarely exact in decimals: 0.3 would read 0.30000305.
    return timed ? Format("{0:0.##}s", seconds) : ToText(value, "0.##");
}

}  // namespace

// The table is built from the member, because the parameter has already been moved from. This
// relies on the header declaring the configuration before the table.
LogTextFormatter::LogTextFormatter(ActionLogsConfig config)
    : _actionLogsConfig(std::move(config)), _effectToLogActionDict(_actionLogsConfig.GetActionLogsEffects()) {}

// The result refers into this formatter's own configuration, so it must not outlive the formatter.
const ActionLogsConfig::PronounNameData& LogTextFormatter::DefaultsFor(const sim::RuntimePlayer* player,
                                                                       sim::PlayerSlot slot) const {
    // A missing record means an unknown player only if the records exist. Without them the slot
    // decides between the local player and an opponent, instead of everyone being named as a bot.
    const bool isUnknown = ServiceLocator::ContainsInstanceOf<PlayersDataManager>() && !RecordOf(player);
    if (!player || player->isBot || isUnknown) return _actionLogsConfig.BotName;
    return slot == PlayersRefContainer::MainPlayerRef() ? _actionLogsConfig.LocalPlayerName
                                                        : _actionLogsConfig.OpponentPlayerName;
}

std::string LogTextFormatter::GetPlayerName(const sim::SimFrame& frame, sim::PlayerSlot slot) const {
    // Nobody gets no name, whereas a valid slot without player data goes on to the bot's default
    // name.
    if (!slot.IsValid()) return {};
    const sim::RuntimePlayer* player = frame.GetPlayerData(slot);
    const auto record = RecordOf(player);
    return record ? record->playerHandle : DefaultsFor(player, slot).Name;
}

std::string LogTextFormatter::GetMultiplayerName(const sim::RuntimePlayer& player) const {
    const auto record = RecordOf(&player);
    return record ? record->playerHandle : DefaultsFor(&player, sim::PlayerSlot::FromIndex(player.playerRef)).Name;
}

std::string LogTextFormatter::GetPlayerReflexive(const sim::SimFrame& frame, sim::PlayerSlot slot) const {
    if (!slot.IsValid()) return {};
    const sim::RuntimePlayer* player = frame.GetPlayerData(slot);
    // Tested before the spectator rule in ReflexiveOf, so here the AI keeps its own pronoun even
    // while the client is spectating.
    if (!player || player->isBot) return _actionLogsConfig.BotName.ReflexivePronoun;
    return ReflexiveOf(*player, slot);
}

std::string LogTextFormatter::GetMultiplayerReflexive(const sim::RuntimePlayer& player) const {
    return ReflexiveOf(player, sim::PlayerSlot::FromIndex(player.playerRef));
}

std::string LogTextFormatter::ReflexiveOf(const sim::RuntimePlayer& player, sim::PlayerSlot slot) const {
    const auto spectator = ServiceLocator::TryGet<SpectateService>();
    if (spectator && spectator->IsSpectating) return _actionLogsConfig.LocalPlayerName.ReflexivePronoun;
    return DefaultsFor(&player, slot).ReflexivePronoun;
}

// Returns a copy. An invalid slot, a missing player and a player without a chosen deck all give
// the same empty list.
std::vector<int> LogTextFormatter::GetPlayerDeck(const sim::SimFrame& frame, sim::PlayerSlot slot) {
    const sim::RuntimePlayer* player = slot.IsValid() ? frame.GetPlayerData(slot) : nullptr;
    return player ? player->selectedDeckCardIDs.value_or(std::vector<int>()) : std::vector<int>();
}

std::string LogTextFormatter::GetFactionColor(sim::EFactionTypes faction) const {
    switch (faction) {
        case sim::EFactionTypes::Tek: return ActionLogsConfig::HexaString(_actionLogsConfig.tekColor);
        case sim::EFactionTypes::Styler: return ActionLogsConfig::HexaString(_actionLogsConfig.stylerColor);
        case sim::EFactionTypes::Boff: return ActionLogsConfig::HexaString(_actionLogsConfig.boffColor);
        default: return ActionLogsConfig::HexaString(_actionLogsConfig.highlightColor);
    }
}

// A type without a verb is logged and given the default one, so the caller has a word to print in
// either case.
std::string LogTextFormatter::GetAction(Effect effectType) const {
    const auto found = _effectToLogActionDict.find(effectType);
    if (found != _effectToLogActionDict.end()) return found->second.logActionText;

    Log::Error("[ActionLogsUIManager]::GetAction() > effect type '{0}' is not in the dictionary.", effectType);
    return _actionLogsConfig.DefaultActionName;
}

// False both for a type that is no attack and for one missing from the table. Callers that care
// about the difference must check the table themselves.
bool LogTextFormatter::Hurts(Effect effectType) const {
    const auto found = _effectToLogActionDict.find(effectType);
    return found != _effectToLogActionDict.end() && found->second.isAttackOrDebuffAction;
}

std::string LogTextFormatter::GetLogText(const std::string& actionPlayer, const std::string& targetPlayer,
                                         const sim::CardData& card, Effect main,
                                         std::string_view extraTextBeforeIcon) const {
    const std::string action = GetAction(main);
    // Must come before the test of Hurts, which is also false for a missing type and would turn
    // the line into a deflection.
    if (!_effectToLogActionDict.contains(main)) {
        Log::Error("[ActionLogsUIManager]::GetLogText() > effect type '{0}' is not in the dictionary.", main);
        return Format("{0} {1} {2} with {3}", actionPlayer, action, targetPlayer, card.DisplayName);
    }
    // Here the target is the one who acts: the first sprite is the debuff turned away, the second
    // the effect that did it. The attacker's name and the extra text are not used.
    if (!Hurts(main)) {
        return Format("<uppercase>{0} deflected {1} with {2}</uppercase>", targetPlayer,
                      SheetSprite(GetDeflectedDebuffEffectName(card, main)), SheetSprite(ToText(main)));
    }
    // An obstacle's line speaks only of its victim, so the attacker and the extra text are left
    // out. The value stands outside the uppercase tag, which keeps the "s" of the seconds small.
    if (card.LogicCardType == sim::ELogicCardTypes::Obstacle) {
        return Format("<uppercase>{0} is {1}! <sprite name={2}></uppercase> {3}", targetPlayer, action, main,
                      EffectValue(card, main));
    }
    return Format("<uppercase>{0} {1} {2}! {3}<sprite name={4}></uppercase> {5}", actionPlayer, action, targetPlayer,
                  extraTextBeforeIcon, main, EffectValue(card, main));
}

std::string LogTextFormatter::GetReactionLogText(const std::string& actionPlayer, const std::string& targetPlayer,
                                                 const sim::CardData& card, Effect main) const {
    // The reaction icon is passed only for effects that hurt, since a deflection has no place for
    // it.
    return GetLogText(actionPlayer, targetPlayer, card, main, Hurts(main) ? "<sprite name=Reaction> " : "");
}

std::string LogTextFormatter::CreateEndLapText(const std::string& name) const {
    // The template writes the "#" itself, so the colour text has to come without one.
    return Format("<uppercase>{0} entered the <color=#{1}>final lap</color></uppercase>", name,
                  ActionLogsConfig::HexaString(_actionLogsConfig.highlightColor));
}

std::string LogTextFormatter::CreateBotDeadText(const std::string& name) const {
    return Format("<uppercase>{0} is <color=#{1}>KNOCKED OUT</color></uppercase>", name,
                  ActionLogsConfig::HexaString(_actionLogsConfig.highlightColor));
}

std::string LogTextFormatter::CreateReactionText(const std::string& name, std::string_view effectType) {
    return Format("<uppercase>{0} has rigged the reaction <sprite name={1}></uppercase>", name, effectType);
}

// The value arrives already formatted and, as in GetLogText, stays outside the uppercase tag.
std::string LogTextFormatter::CreateMovementCollisionText(const std::string& name, std::string_view effectValue,
                                                          std::string_view effectType) {
    return Format("<uppercase>{0} collided! <sprite name={1}></uppercase> {2}", name, effectType, effectValue);
}

}  // namespace tandor
