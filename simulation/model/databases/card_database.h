#pragma once

#include <vector>

#include "platform/sim/asset_database.h"
#include "platform/sim/values/qstring64.h"
#include "simulation/model/databases/card_data.h"

namespace tandor::sim {

/// Every card. Peers must hold them in the same order, because the set-up record overrides them by position.
struct CardDatabase : SimAsset {
    static constexpr std::uint32_t HANDLE_SEED = 71;

    std::vector<CardData> CardDatas;

    /// The first match, or null.
    const CardData* GetCardData(std::string_view id) const;
    const CardData* GetCardData(std::int32_t id) const;
    const CardData* GetCardData(EFactionTypes faction, ELogicCardTypes logicType) const;
    const CardEffectData* GetFirstCardWithEffect(EEffectTypeBehavior type) const;

    /// An empty or negative id gives an empty card, and an unknown one is skipped.
    std::vector<CardData> GetCardDatas(const std::vector<std::string>& ids) const;
    std::vector<CardData> GetCardDatas(const std::vector<std::int32_t>& ids) const;
    std::vector<CardData> GetCardDatas(const std::vector<QString64>& ids) const;
};

}  // namespace tandor::sim
