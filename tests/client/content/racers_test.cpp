/*
 * Checks how a racer's JSON becomes scores, stats, names and content addresses. The fixture puts
 * small tables into the balancing, and the parser adds up the effects of the racer's parts on the
 * default scores, then looks the stats up in those tables. The other tests cover the addresses of
 * an avatar's parts and the fallbacks for unknown names.
 */
#include "client/content/racers/drivon_constants.h"
#include "client/content/racers/drivon_metadata_parser.h"
#include "tests/support/balancing_test.h"

namespace tandor::test {
namespace {

class Racers : public BalancingTest {
protected:
    Racers() {
        using enum DrivonAttributeType;
        // The tables differ in length, so each score has its own upper limit: 7 for speed, 3 for
        // acceleration and 2 for the other two.
        balancing->DrivonAttributesConfig = {
            .TraitsAttributesEffectsList = {{.Trait = "KNG", .Attributes = {{MaxSpeed, 2}, {Willpower, -5}}},
                                            {.Trait = "SLUG", .Attributes = {{Acceleration, 9}}}},
            .ScoresToStatsList = {{MaxSpeed, {1, 2, 3, 4, 5, 6, 7}},
                                  {Acceleration, {10, 20, 30}},
                                  {Durability, {1, 7.9f}},
                                  {Willpower, {0.25f, 0.5f}}},
            .DefaultAccelerationScore = 2,
            .DefaultMaxSpeedScore = 2,
            .DefaultDurabilityScore = 2,
            .DefaultWillpowerScore = 2};
    }

    static auto Stats(const BotData& bot) {
        return std::tuple(bot.MaxSpeed, bot.Acceleration, bot.Durability, bot.Willpower);
    }
};

TEST_F(Racers, EveryPartMovesTheScoresWhichStayWithinTheirTables) {
    // Scores count from 1, so the default of 2 picks the second value of each table. Durability's
    // 7.9 loses its fraction and becomes 7.
    EXPECT_EQ(Stats(*BotWrapper(std::make_shared<BotData>()).botData), std::tuple(2, 20, 7, 0.5f));

    const auto racer = DrivonMetadataParser::ParseDrivon(ReadJson<DrivonData>(R"({
        "imageUri": "http://art/7.png", "type": "Mecha ",
        "metadata": {"faction": "Boff", "kos": 4, "face_type": "KNG", "legs_type": "KNG", "legs_material": "Metal",
                     "arms_type": "SLUG", "shoulders_type": "kng"}})"));

    const DrivonData& drivon = racer->DrivonData();
    // Face and legs are both KNG, so speed is 2 + 2 + 2 = 6 and willpower 2 - 5 - 5 = -8, which is
    // raised to 1 and gives 0.25. SLUG arms make acceleration 2 + 9 = 11, lowered to 3, which
    // gives 30. The shoulders' lower case kng matches no trait, so it is logged and adds nothing.
    EXPECT_EQ(Stats(drivon), std::tuple(6, 30, 7, 0.25f));
    EXPECT_EQ(std::tuple(drivon.MaxSpeedScore, drivon.AccelerationScore, drivon.WillpowerScore), std::tuple(6, 3, 1));
    EXPECT_EQ(log.Count("Attribute is null : traitType:'kng'"), 1);

    // The JSON has no id of its own, so the image's address serves as one.
    EXPECT_EQ(drivon.id, "http://art/7.png");
    // The type is matched although the JSON has a blank after it.
    EXPECT_EQ(drivon.realType, BotType::Mecha);
    EXPECT_EQ(drivon.FactionType(), sim::EFactionTypes::Boff);
    EXPECT_EQ(drivon.legs, (DrivonPart{"KNG", "Metal"}));
    EXPECT_EQ(drivon.KOs, 4);
}

TEST_F(Racers, AnAvatarsContentIsTheBaseThenTheMeshesThenTheirMaterials) {
    DrivonData drivon;
    drivon.face = {"KNG", "Gold"};
    drivon.top_body = {"FINK", "OG"};
    drivon.bottom_body = {"LZRD", "Odd"};
    drivon.arms = {"SLUG", "Metal"};
    drivon.shoulders = {"WZRD", "Vexel"};
    drivon.legs = {"GRNT", "Candy"};
    // The order counts here. A material's address is built from its name and its mesh, so Gold on
    // KNG_face gives MAT_Gold_KNG_face.
    EXPECT_THAT(DrivonWrapper(drivon).GetPartAddress(),
                testing::ElementsAre("DrivonBase", "KNG_face", "FINK_top_body", "LZRD_bottom_body", "SLUG_arms",
                                     "WZRD_shoulders", "GRNT_legs", "MAT_Gold_KNG_face", "MAT_OG_FINK_top_body",
                                     "MAT_Odd_LZRD_bottom_body", "MAT_Metal_SLUG_arms", "MAT_Vexel_WZRD_shoulders",
                                     "MAT_Candy_GRNT_legs"));
}

TEST_F(Racers, UnknownNamesFallBack) {
    const auto racer = DrivonMetadataParser::ParseDrivon(
        ReadJson<DrivonData>(R"({"type": "mutant", "metadata": {"type": "Capsule", "faction": "Pirate"}})"));

    EXPECT_EQ(racer->botData->realType, BotType::Basic);
    EXPECT_EQ(racer->botData->FactionType(), sim::EFactionTypes::All);
    // The type inside the metadata is read apart from the outer one, and an unknown name there
    // gives no value instead of Basic.
    EXPECT_EQ(racer->DrivonData().metadata->TryGetRealType(), std::nullopt);
    EXPECT_EQ(DrivonConstants::GetRarity("OG Custom"), "common");
    EXPECT_EQ(DrivonConstants::GetRarity("metal"), "unique");
}

}  // namespace
}  // namespace tandor::test
