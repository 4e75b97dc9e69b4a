/*
 * Keeps player records by PlayFab id: the signed-in player's, made on first use from the custodial
 * wallet's account, and the opponents', read from the JSON that matchmaking members carry. The
 * setters reach the local record through `GetLocalPlayer`, so any of them may be the call that
 * creates it and raises `LocalPlayerCreated`. Filling a room keeps the local record and drops the
 * rest, so opponents do not pile up from match to match.
 */
#include "client/accounts/players/players_data_manager.h"

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/backend/records/matchmaking_member.h"
#include "client/backend/records/ticket_data_object.h"
#include "platform/engine/objects/object.h"

namespace tandor {
namespace {

std::shared_ptr<BotWrapper> MakeDefaultRacer() {
    auto pim = std::make_shared<BotData>();
    pim->id = BotData::DEFAULT_BOT_ID;
    pim->name = "P.I.M.";
    pim->imageUri = "drivon-pim";
    pim->faction = EnumName(sim::EFactionTypes::All);
    pim->realType = BotType::Basic;
    return std::make_shared<BotWrapper>(std::move(pim));
}

std::shared_ptr<PlayerData> MakeLocalPlayer(const CustodialWallet& account) {
    auto player = std::make_shared<PlayerData>();
    player->playerHandle = account.PlayerHandle();
    player->entityID = account.EntityId();
    player->playfabId = account.PlayfabId();
    return player;
}

void AddOpponentRacer(PlayerData& opponent, const Json& racer) {
    try {
        // The selection is assigned only once the racer has been read. After a `JsonError` the
        // opponent has no racer at all, and `GetBotData` answers with the default one.
        opponent.selectedDrivon =
            std::make_shared<DrivonWrapper>(racer.As<DrivonDataWrapperForMatchmaking>().GetDrivonData());
        opponent.drivonDataList.push_back(opponent.selectedDrivon);
    } catch (const JsonError& error) {
        Log::Error("[MatchmakingPlayersManager]::AddRoomOpponents:: error parsing botData: {0} error {1}", racer,
                   error.what());
    }
}

/// Throws JsonError.
std::shared_ptr<PlayerData> ReadOpponent(const MatchmakingMember& member) {
    // The racer is read apart, because a broken one costs the opponent only that racer.
    Json fields = Json::Parse(member.Attributes.EscapedDataObject);
    const Json racer = fields["bot"];
    fields.Remove("bot");
    const auto ticket = fields.As<CreateMatchmakingTicketDataObject>();

    auto opponent = std::make_shared<PlayerData>();
    opponent->entityID = member.Entity.Id;
    opponent->playerHandle = ticket.name;
    opponent->playfabId = ticket.playfabId;
    opponent->deckId = ticket.deckId.value_or("");
    opponent->deckIconId = ticket.deckIconId.value_or("");
    opponent->deckCards = ticket.deckCardsData;
    const std::string mask = ticket.mask.value_or("");
    // The ticket carries one text, which serves as both name and address. Without a mask both are
    // empty, but `selectedMask` still holds a value.
    opponent->selectedMask = {mask, mask};
    Log::Info("Add Opponent: PlayerHandle:{0} - PlayfabId:{1} - MMR:{2}", ticket.name, ticket.playfabId, ticket.mmr);

    if (!racer.IsNull()) AddOpponentRacer(*opponent, racer);
    return opponent;
}

void LogRefusal(const MatchmakingMember& member, std::string_view reason) {
    Log::Error("[MatchmakingPlayersManager]::AddRoomOpponents:: refused member {0}: {1}", member.Entity.Id, reason);
}

}  // namespace

void PlayersDataManager::OnCreate() {
    GetObject().MakePersistent();
}

std::shared_ptr<PlayerData> PlayersDataManager::GetLocalPlayer() {
    const auto account = CustodialWalletServicesManager::CustodialWallet();
    // The key is the account's current PlayFab id, so signing in with another account leads to a
    // record of its own.
    if (auto known = ContainsPlayerData(account->PlayfabId())) return known;
    const std::shared_ptr<PlayerData> player = MakeLocalPlayer(*account);
    // Listeners must work on the record they are handed. It is stored only afterwards, so a call
    // to `GetLocalPlayer` from a listener would find none, make another and raise this event
    // again.
    LocalPlayerCreated.Raise(*player);
    return _playersData[account->PlayfabId()] = player;
}

std::shared_ptr<PlayerData> PlayersDataManager::ContainsPlayerData(const std::string& playfabId) const {
    return _playersData.contains(playfabId) ? _playersData.at(playfabId) : nullptr;
}

std::shared_ptr<BotData> PlayersDataManager::GetBotData(const std::string& playfabId) {
    // An unknown player, one without racers and one who has selected none all fall through to the
    // default racer.
    if (const auto player = ContainsPlayerData(playfabId)) {
        if (const auto racer = player->TryGetSelectedDrivon()) return racer->botData;
    }
    // A spectator never signs in, so nothing has made the default racer for it.
    return (_pimWrapper ? _pimWrapper : MakeDefaultRacer())->botData;
}

void PlayersDataManager::SetPlayerMasks(const std::vector<NFTImageOnChain>& images) {
    const auto player = GetLocalPlayer();
    std::vector<PlayerMask>& owned = player->playerMasks;
    for (const auto& [name, url] : images) {
        // Only the address decides what is a duplicate, and the search covers what this loop has
        // just added. Given A at u1, B at u1 and A at u2, the first and the third are kept.
        if (std::ranges::find(owned, url, &PlayerMask::maskUrl) == owned.end()) owned.push_back({name, url});
    }

    // Must be read before the default mask is added, because the list is never empty after that.
    // The default stays in the list, so a second call without images finds one mask and does not
    // raise `PlayerIsUsingWhiteMask` again.
    const bool ownsNone = owned.empty();
    if (ownsNone) owned.push_back({WHITE_MASK, WHITE_MASK});
    // A mask chosen earlier is kept. Otherwise listeners of `MaskChanged` hear of the new one
    // before `PlayerIsUsingWhiteMask` is raised.
    if (!player->selectedMask) player->SelectMask(owned.front());
    if (ownsNone) PlayerIsUsingWhiteMask.Raise();
}

void PlayersDataManager::SetPlayerBots(const std::vector<std::shared_ptr<DrivonWrapper>>& drivons, int capsulesAmount) {
    // Comes before the early return, so that `GetBotData` has a default racer to share even when
    // the player's list stays as it was.
    _pimWrapper = MakeDefaultRacer();
    const auto player = GetLocalPlayer();
    if (player->HasDrivon()) return;

    player->drivonDataList.assign(drivons.begin(), drivons.end());
    player->drivonDataList.push_back(_pimWrapper);
    player->capsulesAmount = capsulesAmount;
    // The default racer has just been added, so `front` is valid even when `drivons` is empty.
    // With racers A and B the list is A, B, default and A is selected; with none, the default is.
    // The field is set directly, so `DrivonChanged` is not raised.
    if (!player->selectedDrivon) player->selectedDrivon = player->drivonDataList.front();
}

void PlayersDataManager::SetLocalPlayerHandle(const std::string& handle) {
    GetLocalPlayer()->playerHandle = handle;
}

void PlayersDataManager::SetLocalPlayerRatings(const std::map<std::string, int>& ratings) {
    for (const auto& [arenaId, rating] : ratings) GetLocalPlayer()->playerMMR[arenaId] = rating;
}

void PlayersDataManager::AddRoomOpponents(const std::vector<MatchmakingMember>& membersOfRoom) {
    // Fetched before the map is replaced, so the same record object goes into the new map and
    // pointers held elsewhere still refer to the live one.
    const auto local = GetLocalPlayer();
    const std::string localEntityId = CustodialWalletServicesManager::CustodialWallet()->EntityId();
    _playersData = {{local->playfabId, local}};

    for (const MatchmakingMember& member : membersOfRoom) {
        if (member.Entity.Id == localEntityId) continue;
        // The try is inside the loop, so an unreadable member costs the room only that member.
        try {
            const auto opponent = ReadOpponent(member);
            // The map is keyed by PlayFab id, so an opponent bearing the local player's id would
            // overwrite the local record. The entity id check above does not catch this, because
            // the two ids come from different places: the member and its ticket.
            if (opponent->playfabId.empty() || opponent->playfabId == local->playfabId) {
                LogRefusal(member, "it has no player id of its own");
            } else {
                // When two members bring the same PlayFab id, the later one replaces the earlier.
                _playersData[opponent->playfabId] = opponent;
            }
        } catch (const JsonError& error) {
            LogRefusal(member, error.what());
        }
    }
}

void PlayersDataManager::ForceAddCheatedDrivon(std::shared_ptr<DrivonWrapper> drivon) {
    const auto player = GetLocalPlayer();
    // The list takes a copy of the pointer before the next line moves it away. As the list is no
    // longer empty, a later `SetPlayerBots` for this record leaves it alone.
    player->drivonDataList.push_back(drivon);
    player->selectedDrivon = std::move(drivon);
}

}  // namespace tandor
