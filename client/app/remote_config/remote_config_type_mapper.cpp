/*
 * Links each configuration key to one record type and to the function that parses it. A single
 * table, built on first use, answers in both directions: the service parses by key when entries
 * arrive and finds the key by type when a record is read.
 */
#include "client/app/remote_config/remote_config_type_mapper.h"

#include <map>

#include "client/app/remote_config/remote_config_records.h"
#include "platform/base/json.h"

namespace tandor {
namespace {

class Table {
public:
    struct RecordType {
        std::type_index type;
        std::any (*parse)(const Json& data);
    };

    // The views point at the string literals passed in the constructor, which live as long as the
    // program. A key built at run time would dangle here.
    std::map<std::string_view, RecordType> configTypeById;
    std::map<std::type_index, std::string_view> configIdByType;

    // A new record type needs a line here, or its entries are ignored and Get returns its
    // defaults.
    Table() {
        Add<GeneralSettings>("general_settings");
        Add<EnvironmentConfig>("environment_config");
        Add<ArenaUIConfigs>("arena_configs");
        Add<TournamentPromoPopupConfig>("tournament_promo_config");
        Add<InactivityReloginCofig>("inactivity_relogin_config");
        Add<GameTimersConfig>("game_timers_config");
        Add<InAppPurchasesConfig>("inapp_purchases_config");
        Add<ShopConfig>("shop_config");
        Add<FirstTimeOfferConfig>("first_time_offer_config");
    }

private:
    template <class T>
    void Add(std::string_view key) {
        // The lambda captures nothing, so it converts to a plain function pointer. The any holds
        // exactly T, which the any_cast in RemoteConfigService::Get depends on.
        const RecordType record{typeid(T), [](const Json& data) -> std::any { return FromJson<T>(data); }};
        // Both directions must stay one to one, so a repeated key or a repeated type throws while
        // the table is being built.
        if (!configTypeById.emplace(key, record).second || !configIdByType.emplace(typeid(T), key).second) {
            throw std::logic_error("A remote configuration key or type is listed twice.");
        }
    }
};

const Table& TheTable() {
    static const Table table;
    return table;
}

}  // namespace

std::optional<std::type_index> RemoteConfigTypeMapper::GetTypeById(std::string_view key) {
    const auto& types = TheTable().configTypeById;
    return types.contains(key) ? std::optional(types.at(key).type) : std::nullopt;
}

std::optional<std::string_view> RemoteConfigTypeMapper::GetIdByType(std::type_index type) {
    const auto& keys = TheTable().configIdByType;
    return keys.contains(type) ? std::optional(keys.at(type)) : std::nullopt;
}

std::any RemoteConfigTypeMapper::Parse(std::string_view key, const Json& data) {
    // An unlisted key throws std::out_of_range, not JsonError, so check CanParse first, as Keep
    // does.
    return TheTable().configTypeById.at(key).parse(data);
}

}  // namespace tandor
