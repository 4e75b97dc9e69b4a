/*
 * Checks the shipped balancing files themselves, so a change of data alone can fail here. Cards,
 * decks and constants come ready parsed from ShippedAssets, while priorities and attributes are
 * parsed here from their texts. Sounds and visuals are searched for as plain text in the score
 * files and the content guide, so these tests need the source tree at TANDOR_SOURCE.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "client/content/balancing/json_reader.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "tests/simulation/races/scripted_race.h"
#include "tests/support/main/log_capture.h"

namespace tandor {
namespace {

using namespace sim;
using sim::test::ShippedAssets;
using sim::test::ShippedTexts;

constexpr int COLLECTION_SIZE = 40;

const std::vector<CardData>& Cards() {
    return ShippedAssets().Cards().CardDatas;
}

TEST(ShippedFiles, LeaveOutNoKey) {
    const tandor::test::LogCapture log;
    // The result is dropped on purpose: a missing key does not have to throw, but it leaves a line
    // in the log.
    RaceAssets::FromTexts(ShippedTexts());
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
    // The reader refuses two rows for one type, so equal counts mean that no logic card type is
    // without priorities.
    EXPECT_EQ(JsonReader::GetCardPriorities(Json::Parse(ShippedTexts().cardPriorities)).size(),
              Enumerators<ELogicCardTypes>().size());
}

TEST(ShippedFiles, TheCollectionIsNumberedAlphabeticallyAndUsesEveryKindOfCard) {
    std::set<EBehaviourType> behaviours;
    std::set<ETargetingType> targetings;
    std::set<int> trapCounts;
    for (int i = 0; i < std::ssize(Cards()); ++i) {
        const CardData& card = Cards()[i];
        EXPECT_EQ(card.IntId, i);
        // Places 0 to 39 are the collection and have no techCard; the cards from 40 on must have
        // one. The alphabetical order is asked of the first group alone.
        EXPECT_EQ(card.techCard.empty(), i < COLLECTION_SIZE) << card.Id;
        if (i > 0 && i < COLLECTION_SIZE) EXPECT_LT(Cards()[i - 1].Id, card.Id);
        behaviours.insert(card.BehaviourType);
        targetings.insert(card.TargetingType);
        trapCounts.insert(card.TrapCount);
    }
    // A new enumerator fails here until some shipped card uses it.
    EXPECT_EQ(behaviours.size(), Enumerators<EBehaviourType>().size());
    EXPECT_EQ(targetings.size(), Enumerators<ETargetingType>().size());
    EXPECT_THAT(trapCounts, testing::ElementsAre(0, 1, 2, 3));
}

TEST(ShippedFiles, CardsNameOnlySoundsThatExistAndVisualsThatAreListed) {
    const std::string sounds = *ReadFile(TANDOR_SOURCE "/assets/sound/effects/cards.score") +
                               *ReadFile(TANDOR_SOURCE "/assets/sound/effects/driving.score");
    const std::string guide = *ReadFile(TANDOR_SOURCE "/docs/content.md");
    const auto expectKnown = [&](const std::string& visual, const std::string& sound) {
        // The marks around the name, and the word and space around a clip below, keep a name from
        // being found as a mere part of a longer one.
        EXPECT_TRUE(visual.empty() || Contains(guide, "`" + visual + "`")) << visual;
        EXPECT_TRUE(sound.empty() || Contains(sounds, "clip " + sound + " ")) << sound;
    };
    for (const CardData& card : Cards()) {
        expectKnown(card.WindUpVFXId, card.WindUpSFXId);
        for (const CardEffectData& effect : card.CardEffects) {
            expectKnown(effect.VFXId, effect.SFXId);
            // Compares addresses: if two effects of a card share an Id, the lookup cannot return
            // both, and one of them fails.
            EXPECT_EQ(card.GetEffectData(effect.Id), &effect) << "two effects are called " << effect.Id;
        }
    }
}

TEST(ShippedFiles, BuiltInDecksObeyTheDeckRules) {
    for (const auto& deck : ShippedAssets().Decks().DeckDatas) {
        SCOPED_TRACE(deck.Id);
        const auto cards = ShippedAssets().Cards().GetCardDatas(deck.CardIds);
        EXPECT_EQ(std::ssize(cards), ShippedAssets().Constants().CARDS_PER_CUSTOM_DECKS);
        // The set drops repeated ids, so a smaller size means that a deck holds a card twice.
        EXPECT_EQ(std::set(deck.CardIds.begin(), deck.CardIds.end()).size(), cards.size());
        for (const auto type : {ETargetingType::Homing, ETargetingType::Bombardment}) {
            EXPECT_LE(std::ranges::count(cards, type, &CardData::TargetingType), 2);
        }
        for (const auto faction : {EFactionTypes::Tek, EFactionTypes::Styler, EFactionTypes::Boff}) {
            EXPECT_LE(std::ranges::count(cards, faction, &CardData::FactionType), 3);
        }
    }
}

TEST(ShippedFiles, EveryReachableScoreHasAStat) {
    constexpr int BODY_PARTS = 6;
    const DrivonAttributes attributes = JsonReader::GetDrivonAttributes(Json::Parse(ShippedTexts().drivonsAttributes));
    EXPECT_EQ(attributes.TraitsAttributesEffectsList.size(), 9u);
    for (const TraitsAttributesEffects& trait : attributes.TraitsAttributesEffectsList) {
        for (const DrivonAttributeEffect& effect : trait.Attributes) {
            // The type's number is used as the index, so the rows of the file must stand in the
            // order of the enumerators.
            const auto& row = attributes.ScoresToStatsList.at(static_cast<int>(effect.AttributeType));
            // The extreme case is the same trait on all six parts: from a default of 10, an effect
            // of 1 leads to 16 and one of -1 to 4. Scores count from 1. StatOf clamps, so a table
            // that is too short would give no error in use, just the same stat for different
            // scores.
            const int score = attributes.DefaultMaxSpeedScore + BODY_PARTS * effect.AttributeEffect;
            EXPECT_TRUE(score >= 1 && score <= std::ssize(row.stats)) << trait.Trait;
        }
    }
}

}  // namespace
}  // namespace tandor
