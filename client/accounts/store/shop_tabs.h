#pragma once

#include "platform/base/describe.h"

namespace tandor {

/// The pages of the shop screen.
BOOST_DEFINE_ENUM_CLASS(ShopTabs, Shop, VexelPods)

}  // namespace tandor
