/*
 * Finds cards and effects by scanning CardDatas from the front, so where several match, the order
 * of the database decides. The list lookups all end in Collect, which copies the cards out in the
 * order of the ids.
 */
#include "simulation/model/databases/card_database.h"

#include "simulation/model/databases/find_first.h"

namespace tandor::sim {
namespace {

bool IsBlank(const std::string& id) {
    return id.empty();
}
// 0 counts as a real id; only negative numbers are blank.
bool IsBlank(std::int32_t id) {
    return id < 0;
}

template <class Id>
std::vector<CardData> Collect(const CardDatabase& database, const std::vector<Id>& ids) {
    std::vector<CardData> cards;
    for (const Id& id : ids) {
        if (IsBlank(id)) {
            // A blank id keeps its place in the result, but an unknown one does not. The ids 30,
            // -1, 999, 42 with no card 999 give three cards, so later positions can shift.
            cards.emplace_back();
        } else if (const CardData* card = database.GetCardData(id)) {
            cards.push_back(*card);
        }
    }
    return cards;
}

}  // namespace

const CardData* CardDatabase::GetCardData(std::string_view id) const {
    return FindFirst(CardDatas, &CardData::Id, id);
}

const CardData* CardDatabase::GetCardData(std::int32_t id) const {
    return FindFirst(CardDatas, &CardData::IntId, id);
}

const CardData* CardDatabase::GetCardData(EFactionTypes faction, ELogicCardTypes logicType) const {
    for (const CardData& card : CardDatas) {
        if (card.FactionType == faction && card.LogicCardType == logicType) return &card;
    }
    return nullptr;
}

const CardEffectData* CardDatabase::GetFirstCardWithEffect(EEffectTypeBehavior type) const {
    for (const CardData& card : CardDatas) {
        // Gives the effect itself, not the card that holds it.
        if (const CardEffectData* effect = card.GetEffectData(type)) return effect;
    }
    return nullptr;
}

std::vector<CardData> CardDatabase::GetCardDatas(const std::vector<std::string>& ids) const {
    return Collect(*this, ids);
}

std::vector<CardData> CardDatabase::GetCardDatas(const std::vector<std::int32_t>& ids) const {
    return Collect(*this, ids);
}

std::vector<CardData> CardDatabase::GetCardDatas(const std::vector<QString64>& ids) const {
    std::vector<std::string> texts;
    // Turned into text so that the blank test and lookup for text ids serve here too.
    for (const QString64& id : ids) texts.push_back(id.ToString());
    return Collect(*this, texts);
}

}  // namespace tandor::sim
