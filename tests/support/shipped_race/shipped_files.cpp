/*
 * Loads the balancing folder of the source tree on the first call, and builds the race assets from
 * it.
 */
#include "tests/support/shipped_race/shipped_files.h"

namespace tandor::test {

const BalancingTexts& ShippedTexts() {
    static const BalancingTexts TEXTS = BalancingTexts::FromFolder(TANDOR_SOURCE "/assets/balancing");
    return TEXTS;
}

const RaceAssets& ShippedAssets() {
    static const RaceAssets ASSETS = RaceAssets::FromTexts(ShippedTexts());
    return ASSETS;
}

}  // namespace tandor::test
