#pragma once

#include <map>
#include <string>

#include "client/content/balancing/drivon_attributes.h"
#include "simulation/model/enums.h"

namespace tandor {

/// A racer: who it is, and the four stats that it takes into a race.
class BotData {
public:
    using BotType = tandor::BotType;
    using AttributeType = DrivonAttributeType;
    using Scores = std::map<AttributeType, std::int64_t>;

    static constexpr const char* DEFAULT_BOT_ID = "P.I.M";

    std::string name;
    std::string id;
    std::string faction;
    std::string imageUri;
    /// The family as the NFT spells it.
    std::string type;
    BotType realType{};

    float Acceleration = 0;
    float MaxSpeed = 0;
    int Durability = 0;
    float Willpower = 0;

    int AccelerationScore = 0;
    int MaxSpeedScore = 0;
    int DurabilityScore = 0;
    int WillpowerScore = 0;

    virtual ~BotData() = default;

    /// `All` for a text that names no faction.
    sim::EFactionTypes FactionType() const;

    /// Computes the scores and the stats.
    virtual void ConfigureAttributes(const DrivonAttributes& attributes);

    /// A score beyond its row counts as the nearest one within it.
    void SetStats(const DrivonAttributes& attributes, const Scores& scores);

protected:
    static Scores DefaultScores(const DrivonAttributes& attributes);

private:
    void SetStat(AttributeType attribute, int score, float stat);
};
BOOST_DESCRIBE_STRUCT(BotData, (),
                      (name, id, faction, imageUri, type, realType, Acceleration, MaxSpeed, Durability, Willpower,
                       AccelerationScore, MaxSpeedScore, DurabilityScore, WillpowerScore))

}  // namespace tandor
