/*
 * Turns simulation events into marker movements on the track's outline. `InitializeBots` fills
 * `_racers` from the verified frame, and can be reached from the game start, the loaded event, a
 * position event or a spectator's wait, whichever comes first. Position events then move a marker
 * along its clip, show its place and reorder the layers, while health and shield events shake it.
 * Masks are downloaded separately, so a racer is on the map before its picture arrives.
 */
#include "client/race_view/minimap/minimap.h"

#include <algorithm>

#include "client/accounts/players/players_data_manager.h"
#include "client/app/service_locator.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/race/game_manager.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/running/photon_quantum_helper.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/track/race_path.h"
#include "platform/base/log.h"

namespace tandor {
namespace {

gfx::Texture Portrait(std::string_view id) {
    const auto sprites = ServiceLocator::TryGet<SpriteDatabaseManager>();
    return sprites ? sprites->GetTextureById(id) : gfx::Texture();
}

bool IsMultiplayer() {
    const auto game = ServiceLocator::TryGet<GameManager>();
    return game && game->IsMultiplayer();
}

std::shared_ptr<PlayerData> RecordOf(const std::string& playfabId) {
    const auto players = ServiceLocator::TryGet<PlayersDataManager>();
    return players ? players->ContainsPlayerData(playfabId) : nullptr;
}

const sim::GameplayState* VerifiedRaceState() {
    const sim::SimFrame* frame = PhotonQuantumHelper::HasAVerifiedFrame();
    return frame ? frame->FindSingleton<sim::GameplayState>() : nullptr;
}

}  // namespace

void Minimap::OnStart() {
    // The marker stays hidden until `InitBotInMinimap` gives it to the local player. For a
    // spectator that does not happen.
    userAvatar->EnableIcon(false);
    CreateBackground();

    sim::SimDispatcher& race = RaceDispatcher();
    race.On<sim::EventGameplayLoaded>().Subscribe(*this, [this](const sim::EventGameplayLoaded&) { InitializeBots(); });
    race.On<sim::EventBotPositionChanged>().Subscribe(*this, &Minimap::UpdateBotPosition);
    race.On<sim::EventBotHealthChanged>().Subscribe(*this, &Minimap::HealthChanged);
    race.On<sim::EventBotShieldChanged>().Subscribe(*this, &Minimap::ShieldChanged);

    _imSpectating = ServiceLocator::ContainsInstanceOf<SpectateService>();
    if (_imSpectating) StartRoutine(WaitGameLoadedIfSpectator());
}

// The same template serves as the background picture and as the carrier of each marker;
// `SetAsBackground` or `SetAvatar` decides which it becomes.
Ref<MinimapAnimator> Minimap::CreateMinimapAnimator() {
    const auto data = std::ranges::find(minimapTemplates, CurrentTrackDetails().Id, &MinimapAnimatorData::TrackKey);
    if (data == minimapTemplates.end()) return nullptr;
    return avatarsParent->AddChild("MinimapAnimator", data->MinimapAnimator)->Get<MinimapAnimator>();
}

void Minimap::CreateBackground() {
    const auto background = CreateMinimapAnimator();
    if (!background) return Log::Error("The track \"{0}\" has no minimap.", CurrentTrackDetails().Id);

    background->GetObject().name = "Background";
    // The picture leaves `avatarsParent` so that it takes no sibling index among the carriers,
    // which `UpdateBotPosition` reorders.
    background->GetObject().SetParent(GetObject());
    background->ChangeSiblingPosition(0);
    background->SetAsBackground();
}

Routine Minimap::WaitGameLoadedIfSpectator() {
    co_await WaitUntil([] { return VerifiedRaceState() != nullptr; });
    // In any other state the markers are left to the events and callbacks that also call
    // `InitializeBots`.
    if (VerifiedRaceState()->state == sim::EGameplayState::Match) InitializeBots();
}

void Minimap::InitializeBots() {
    // Several paths lead here, and this guard keeps the later ones from adding markers twice. If
    // nothing could be added, the map is still empty and the next call tries again.
    if (!_racers.empty()) return;

    const sim::SimGame& game = *SimRunner::DefaultGame();
    for (const sim::Bot& bot : game.Verified().All<sim::Bot>()) {
        const sim::RuntimePlayer* record = game.Verified().GetPlayerData(bot.PlayerId);
        if (!record) continue;
        // `isBot` is tested too, so that a bot in a local player's slot is not taken for the user.
        const bool isLocal = !record->isBot && std::ranges::count(game.LocalPlayers(), bot.PlayerId.PlayerRef) > 0;
        InitBotInMinimap(bot.PlayerId, record->playfabId.value_or(""), isLocal);
    }
}

void Minimap::InitBotInMinimap(sim::PlayerSlot player, const std::string& playfabId, bool isCurrentPlayer) {
    const auto animator = CreateMinimapAnimator();
    if (!animator) return;

    // A spectator owns no marker, so all racers get one made from the template.
    const bool isOwn = isCurrentPlayer && !_imSpectating;
    const auto marker =
        isOwn ? userAvatar : avatarsParent->AddChild("Opponent Player Avatar", avatarTemplate)->Get<MinimapAvatar>();
    animator->SetAvatar(marker->GetObject());
    // An opponent starts with the "enemy" portrait and keeps it outside multiplayer, where no mask
    // is loaded. The own marker and those a spectator sees start without a picture.
    marker->SetAvatar(isOwn || _imSpectating ? gfx::Texture() : Portrait("enemy"), {}, isOwn);
    marker->EnableIcon(true);
    _racers[player.Index()] = {marker, animator};
    if (_imSpectating) Log::Error("[Minimap]::InitBotInMinimap()minimapAvatar.SetAvatar");

    if (isOwn) {
        ShowMask(marker, playfabId, {}, true);
    } else if (_imSpectating || IsMultiplayer()) {
        ShowMask(marker, playfabId, Portrait(PlayerWithoutMaskTextureKey), false);
    }
}

// The parameters are taken by value because the coroutine can outlive its caller, and `fallback`
// is needed again after the download.
Task<> Minimap::ShowMask(Ref<MinimapAvatar> marker, std::string playfabId, gfx::Texture fallback, bool isLocalPlayer) {
    const auto record = RecordOf(playfabId);
    if (!record) co_return;

    // The fallback shows during the download, and stays if the player has no mask selected.
    marker->SetAvatar(fallback, {}, isLocalPlayer);
    if (!record->selectedMask) co_return;
    auto mask = co_await AvatarDownloadManager::LoadTextureWithReference(record->selectedMask->maskUrl);
    // The marker may be gone by the time the download ends.
    if (marker) marker->SetAvatar(fallback, std::move(mask), isLocalPlayer);
}

void Minimap::UpdateBotPosition(const sim::EventBotPositionChanged& event) {
    // Whoever joins a race that is under way has missed its start.
    InitializeBots();
    const auto racer = _racers.find(event.bot.PlayerId.Index());
    // A racer without a player record, or on a track without a minimap, has no entry.
    if (racer == _racers.end()) return;

    MoveBot(racer->second, event.Transform.Position);
    racer->second.marker->SetPositionDisplay(event.bot.PositionInRace);
    // Only the main player's own event goes on to the layer order.
    if (event.bot.PlayerId != PlayersRefContainer::MainPlayerRef()) return;

    // This draws the leader's marker on top.
    for (const auto& [slot, other] : _racers) {
        if (PlayersRefContainer::IsOpponent(sim::PlayerSlot::FromIndex(slot))) {
            other.animator->ChangeSiblingPosition(event.bot.PositionInRace);
        }
    }
}

void Minimap::MoveBot(const Racer& racer, const sim::SimpleAttribute& position) {
    // The first call places its marker in any case and sets the flag, which all racers share.
    // After that a reading of 0 is ignored, so it cannot throw a marker back to the start.
    if (std::exchange(_initialPlacement, true) && position.CurrentValue == 0) return;
    // The carrier wants a fraction of the lap: 250 of 1000 gives 0.25.
    racer.animator->MoveFrame((position.CurrentValue / position.MaxValue).AsFloat());
}

void Minimap::HealthChanged(const sim::EventBotHealthChanged& event) {
    // Only a loss of more than 1 shakes the marker: 50 to 48 does, 50 to 49 does not, and healing
    // never does.
    if (event.previousHealth - event.bot.HealthAttribute.currentHealth > 1) Shake(event.bot.PlayerId);
}

void Minimap::ShieldChanged(const sim::EventBotShieldChanged& event) {
    // Hits that leave some shield do not shake the marker; running out does.
    if (event.currentShield <= 0) Shake(event.bot);
}

void Minimap::Shake(sim::PlayerSlot player) {
    const auto racer = _racers.find(player.Index());
    if (racer != _racers.end())
        racer->second.marker->ShakeAvatar(minimapAvatarShakeDuration, minimapAvatarShakeStrength);
}

}  // namespace tandor
