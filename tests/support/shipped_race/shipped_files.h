#pragma once

#include "client/content/balancing/race_assets.h"

namespace tandor::test {

/// The files in assets/balancing, read once.
const BalancingTexts& ShippedTexts();
const RaceAssets& ShippedAssets();

}  // namespace tandor::test
