/*
 * Builds a health bar for each racer in the frame and then keeps the bars fed and in race order.
 * InitHealthBarsUI adds the bars first and subscribes afterwards. Events about a single racer pass
 * through Route, which finds the bar with RacerOf and BarOf; position changes concern the whole
 * stack and go to PositionChanged, which slides bars between the places recorded in
 * _healthBarPositions. Choosing a bar by hand sets the target in GamePlayService, and the
 * keyboard's return to automatic targeting clears it.
 */
#include "client/race_view/hud/health/health_bar_canvas_manager.h"

#include <map>

#include "client/app/service_locator.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/race/game_play_service.h"
#include "client/race/input/input_manager.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "platform/base/time.h"
#include "simulation/model/sim_game.h"

namespace tandor {
namespace {

// Serves the events that carry a whole racer. The two overloads below are preferred for their own
// event types, which name the racer differently, so Route can treat all events alike.
sim::PlayerSlot RacerOf(const auto& event) {
    return event.bot.PlayerId;
}

sim::PlayerSlot RacerOf(const sim::EventBotShieldChanged& event) {
    return event.bot;
}

sim::PlayerSlot RacerOf(const sim::EventTekArmorChanged& event) {
    return event.targetRef;
}

ui::Sprite SpriteNamed(std::string_view id) {
    return SpriteDatabaseManager::FindSpriteInCollection(id, "RaceHud");
}

// The sign of the change decides: a rise from 0 to 2 adds the icon, a fall asks the bar to remove
// it, and no change leaves the bar alone.
void ShowProtection(HealthBarUI& bar, sim::Fixed change, sim::EEffectTypeBehavior type, std::string_view spriteId) {
    if (change > 0) bar.AddDebuffIcon(type, SpriteNamed(spriteId));
    if (change < 0) bar.TryToRemoveDebuffIcon(type);
}

std::vector<sim::PlayerSlot> RaceOrder(const sim::SimFrame& frame) {
    // Sorts by position while keeping racers who share one; a plain map would drop all but the
    // first of them, and their bars would get no place in the order.
    std::multimap<int, sim::PlayerSlot> byPosition;
    for (const sim::Bot& bot : frame.All<sim::Bot>()) byPosition.emplace(bot.PositionInRace, bot.PlayerId);

    std::vector<sim::PlayerSlot> order;
    for (const auto& [position, player] : byPosition) order.push_back(player);
    return order;
}

}  // namespace

void HealthBarCanvasManager::InitHealthBarsUI(const sim::SimFrame& frame, bool isSpectator) {
    for (const sim::Bot& bot : frame.All<sim::Bot>()) AddBar(frame, bot, isSpectator);
    ServiceLocator::TryOnService<InputManager>([this](const Ref<InputManager>& input) {
        input->ManualTargetingDisabled.Subscribe(*this,
                                                 &HealthBarCanvasManager::PlayerSelectionChangedToAutoByKeyboard);
    });
    Subscribe();
    if (isSpectator) SpectatorCameraChangedTarget(sim::PlayerSlot::FromIndex(0));
}

void HealthBarCanvasManager::AddBar(const sim::SimFrame& frame, const sim::Bot& bot, bool isSpectator) {
    const bool isLocal = !isSpectator && bot.PlayerId == PlayersRefContainer::MainPlayerRef();
    const auto build = [isLocal](Object& root) { BuildLayout(*root.Add<HealthBarUI>(), isLocal); };
    const auto bar = GetObject().AddChild(isLocal ? "OwnHealthBar" : "HealthBar", build)->Get<HealthBarUI>();

    // The number of bars made so far is this bar's index from 0, so the first bar is labelled 1.
    // The three lists at the end of this method grow together, which keeps a place for every bar.
    const int slot = static_cast<int>(_botsHealthMap.size());
    const sim::RuntimePlayer* record = frame.GetPlayerData(bot.PlayerId);
    const float health = bot.HealthAttribute.currentHealth.AsFloat();
    const float total = bot.HealthAttribute.GetTotalHealth().AsFloat();
    bar->InitHealthBar(record ? record->playfabId.value_or("") : "", bot.PlayerId, slot + 1, isLocal, isSpectator,
                       health);
    bar->ModifyShield(0, static_cast<float>(frame.Constants().MAX_SHIELD_VALUE), total);
    bar->ModifyArmor(0, health, total);
    bar->onSelectionStateChanged.Subscribe(*this, &HealthBarCanvasManager::PlayerSelectionChanged);

    ui::Box& box = ui::Box::Of(*bar);
    box.anchorMin.y = box.anchorMax.y = initialAnchorYPosition;
    // Each bar sits one height and one gap below the last: with a height of 100 and a gap of 50,
    // slot 2 lies at -300.
    box.position.y = -static_cast<float>(slot) * (box.Size().y + distanceBetweenBars);
    _healthBarPositions.push_back(box.position);
    _botsHealthMap.emplace_back(bot.PlayerId, bar);
    // The bars start in the frame's order, which need not be the race order; recording it lets the
    // first position event notice a difference and slide them.
    _lastBotsPositions.push_back(bot.PlayerId);
}

Ref<HealthBarUI> HealthBarCanvasManager::BarOf(sim::PlayerSlot player) const {
    for (const auto& [owner, bar] : _botsHealthMap) {
        if (owner == player) return bar;
    }
    return {};
}

template <class RacerEvent, class Handler>
void HealthBarCanvasManager::Route(Handler handler) {
    // The handler is copied into the subscription, since it outlives this call. An event for a
    // racer without a bar is dropped, so handlers can take the bar by reference.
    RaceDispatcher().On<RacerEvent>().Subscribe(*this, [this, handler](const RacerEvent& event) {
        if (const auto bar = BarOf(RacerOf(event))) handler(*bar, event);
    });
}

void HealthBarCanvasManager::Subscribe() {
    using Effect = sim::EEffectTypeBehavior;
    Route<sim::EventBotHealthChanged>([](HealthBarUI& bar, const auto& event) {
        const sim::HealthAttribute& pools = event.bot.HealthAttribute;
        bar.SetFillAmountBar(pools.currentHealth.AsFloat(), pools.maxHealth.AsFloat(),
                             pools.GetTotalHealth().AsFloat());
    });
    Route<sim::EventBotShieldChanged>([](HealthBarUI& bar, const auto& event) {
        bar.ModifyShield(event.currentShield.AsFloat(), event.maxShield.AsFloat(), event.totalHealths.AsFloat());
    });
    Route<sim::EventTekArmorChanged>([](HealthBarUI& bar, const auto& event) {
        bar.ModifyArmor(event.newValue.AsFloat(), event.maxValue.AsFloat(), event.totalHealths.AsFloat());
    });
    RaceDispatcher().On<sim::EventBotPositionChanged>().Subscribe(*this, &HealthBarCanvasManager::PositionChanged);
    Route<sim::EventBotDebuffShieldChanged>([](HealthBarUI& bar, const auto& event) {
        ShowProtection(bar, event.bot.DebuffShield.CurrentValue - event.previousDebuffAmount, Effect::DebuffShield,
                       "Immunity");
    });
    Route<sim::EventBotBurnBlockChanged>([](HealthBarUI& bar, const auto& event) {
        ShowProtection(bar, event.bot.BurnBlock.CurrentValue - event.previousBurnBlockAmount, Effect::BurnBlock,
                       "Burn Immunity");
    });
    Route<sim::EventReactionStart>([](HealthBarUI& bar, const auto& event) {
        bar.healthBarReactionIcon->Activate(SpriteNamed("Reaction"), event.reactionEffect);
    });
    Route<sim::EventReactionEnd>(
        [](HealthBarUI& bar, const auto& event) { bar.healthBarReactionIcon->Deactivate(event.reactionEffect); });
}

void HealthBarCanvasManager::PositionChanged(const sim::EventBotPositionChanged& event) {
    std::vector<sim::PlayerSlot> order = RaceOrder(event.Game().Verified());
    // Most position events would otherwise restart the slides; with the order unchanged, those
    // already running go on undisturbed.
    if (order == _lastBotsPositions) return;
    _lastBotsPositions = std::move(order);

    // Ends the slides still running, so that no two routines move the same bar. It stops every
    // routine of this component, so one added for another purpose would end here too.
    StopAllRoutines();
    int slot = 0;
    for (const sim::PlayerSlot player : _lastBotsPositions) {
        // The slot advances only for a racer with a bar, which leaves no gap in the stack and
        // keeps the index within the recorded places.
        if (const auto bar = BarOf(player)) StartRoutine(Slide(bar, slot++));
    }
}

Routine HealthBarCanvasManager::Slide(Ref<HealthBarUI> bar, int slot) {
    ui::Box& box = ui::Box::Of(*bar);
    // Starts from where the bar is now, which may be halfway through an interrupted slide, so that
    // it does not jump.
    const Vec2 origin = box.position;
    const Vec2 target = _healthBarPositions.at(slot);
    // At an animationSpeed of 2 the slide takes half a second. The loop ends without drawing
    // progress 1, so the exact target is set after it, and the bar's number changes only on
    // arrival.
    for (float progress = 0; progress < 1; progress += Time::Delta() * animationSpeed) {
        box.position = Lerp(origin, target, progress);
        co_await NextFrame();
    }
    box.position = target;
    bar->ChangePosition(slot + 1);
}

void HealthBarCanvasManager::PlayerSelectionChanged(bool selected, sim::PlayerSlot player) {
    // Deselecting a bar passes an empty slot, which stands for no chosen target.
    ServiceLocator::Get<GamePlayService>()->SetSelectedTargetPlayer(selected ? player : sim::PlayerSlot());
}

void HealthBarCanvasManager::PlayerSelectionChangedToAutoByKeyboard() {
    const auto service = ServiceLocator::Get<GamePlayService>();
    if (!service->SelectedTargetPlayer().IsValid()) return;
    // The bar is found through the chosen target, so this has to come before the target is
    // cleared. The target is cleared even if no bar is found.
    if (const auto bar = BarOf(service->SelectedTargetPlayer())) bar->DisableManualTargetSelection();
    service->SetSelectedTargetPlayer({});
}

}  // namespace tandor
