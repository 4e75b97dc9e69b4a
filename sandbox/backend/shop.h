#pragma once

#include "sandbox/state/world.h"

namespace tandor::sandbox {

/// The remote configuration entry "shop_config", made from the pods that the shop really delivers.
Json ShopConfig(const World& world);

}  // namespace tandor::sandbox
