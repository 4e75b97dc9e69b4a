#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace tandor {

/// Where the eight balancing files are found, from settings/balancing.json.
struct BalancingDatabase {
    // The asset paths of the built-in copies.
    std::string cardsBalancing;
    std::string cardEffectsBalancing;
    std::string decksBalancing;
    std::string initialEffectsBalancing;
    std::string constantsBalancing;
    std::string cardPriorityBalancing;
    std::string slipstreamBalancing;
    std::string drivonsAttributes;

    // Their names on the content server.
    std::string CardsFileName;
    std::string CardEffectsFileName;
    std::string DecksFileName;
    std::string InitialEffectsFileName;
    std::string ConstantsFileName;
    std::string AICardPriorityFileName;
    std::string SlipstreamFileName;
    std::string DrivonsAttributesFileName;

    /// Read once a run. Throws, naming the file and the field, when it is malformed.
    static const BalancingDatabase& Get();
};
BOOST_DESCRIBE_STRUCT(BalancingDatabase, (),
                      (cardsBalancing, cardEffectsBalancing, decksBalancing, initialEffectsBalancing,
                       constantsBalancing, cardPriorityBalancing, slipstreamBalancing, drivonsAttributes, CardsFileName,
                       CardEffectsFileName, DecksFileName, InitialEffectsFileName, ConstantsFileName,
                       AICardPriorityFileName, SlipstreamFileName, DrivonsAttributesFileName))

}  // namespace tandor
