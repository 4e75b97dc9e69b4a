#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/app/settings/environment_config.h"
#include "platform/base/date_time.h"

// The typed forms of the remote configuration's entries. A member that is absent keeps the default given here.
namespace tandor {

/// Switches for the whole client.
struct GeneralSettings {
    bool LogsEnabled = false;
    /// Whether players may race with the racers that they own.
    bool DrivonsEnabled = false;
};
BOOST_DESCRIBE_STRUCT(GeneralSettings, (), (LogsEnabled, DrivonsEnabled))

/// How one arena is presented.
struct ArenaUIConfig {
    std::string ArenaId;
    std::string ArenaUIItemTitle;
    std::string ArenaUIItemBackgroundColorHex;
};
BOOST_DESCRIBE_STRUCT(ArenaUIConfig, (), (ArenaId, ArenaUIItemTitle, ArenaUIItemBackgroundColorHex))

/// How the arenas are presented in lists and lobbies.
struct ArenaUIConfigs {
    std::vector<ArenaUIConfig> ArenaConfigs;

    std::optional<ArenaUIConfig> GetArenaUIData(std::string_view arenaId) const {
        const auto found = std::ranges::find(ArenaConfigs, arenaId, &ArenaUIConfig::ArenaId);
        return found == ArenaConfigs.end() ? std::nullopt : std::optional(*found);
    }
};
BOOST_DESCRIBE_STRUCT(ArenaUIConfigs, (), (ArenaConfigs))

/// A tournament's promotion, which may show from `FromUtc` to `ToUtc`, both included.
struct TournamentPromoPopupConfig {
    DateTime FromUtc;
    DateTime ToUtc;
    std::string Description;
    std::string Title;
    std::string PrizePoolDescription;
};
BOOST_DESCRIBE_STRUCT(TournamentPromoPopupConfig, (), (FromUtc, ToUtc, Description, Title, PrizePoolDescription))

/// When a paused client sends its player back to sign-in.
struct InactivityReloginCofig {
    /// Seconds.
    int InactivityTimeLimit = 0;
};
BOOST_DESCRIBE_STRUCT(InactivityReloginCofig, (), (InactivityTimeLimit))

/// The time limits on the road to a race, in seconds.
struct GameTimersConfig {
    int TimeToDisconnectFromJoinedRoom = 25;
    int GameOutOfFocusTimerDuringMatchmaking = 10;
    int TryToDownloadOpponentsDrivonsTimer = 10;
    int FindingOpponentsTimeout = 30;
    int WaitTimeWhenEveryoneLoadedRaceScene = 3;
};
BOOST_DESCRIBE_STRUCT(GameTimersConfig, (),
                      (TimeToDisconnectFromJoinedRoom, GameOutOfFocusTimerDuringMatchmaking,
                       TryToDownloadOpponentsDrivonsTimer, FindingOpponentsTimeout,
                       WaitTimeWhenEveryoneLoadedRaceScene))

/// One product of the app stores.
struct InAppPurchase {
    std::string Sku;
    std::string Description;
};
BOOST_DESCRIBE_STRUCT(InAppPurchase, (), (Sku, Description))

/// The products of the app stores.
struct InAppPurchasesConfig {
    std::vector<InAppPurchase> InApps;
};
BOOST_DESCRIBE_STRUCT(InAppPurchasesConfig, (), (InApps))

/// One product of the shop.
struct ShopItemData {
    bool Enabled = false;
    std::vector<std::string> PaymentMethods;
    int Order = 0;
    /// The product's id at the store, and at the backend.
    std::string Sku;
    std::string ServerSku;
    std::string SupplyPodId;
    std::string Name;
    std::string Rarity;
    std::string GlimsValue;
    std::string PriceSol;
    std::string PriceBonk;
    std::string DropChances;
    std::string DropChancesHeader;
};
BOOST_DESCRIBE_STRUCT(ShopItemData, (),
                      (Enabled, PaymentMethods, Order, Sku, ServerSku, SupplyPodId, Name, Rarity, GlimsValue, PriceSol,
                       PriceBonk, DropChances, DropChancesHeader))

/// What the shop sells.
struct ShopConfig {
    bool SellInBonk = false;
    bool SellInTND = false;
    bool SellInSol = false;
    std::string Header;
    std::string Description;
    std::vector<ShopItemData> ShopItems;
};
BOOST_DESCRIBE_STRUCT(ShopConfig, (), (SellInBonk, SellInTND, SellInSol, Header, Description, ShopItems))

/// Turns the first-time offer on by being received.
struct FirstTimeOfferConfig {};
BOOST_DESCRIBE_STRUCT(FirstTimeOfferConfig, (), ())

}  // namespace tandor
