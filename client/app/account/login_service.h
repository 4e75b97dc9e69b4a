#pragma once

#include "platform/base/describe.h"

namespace tandor {

/// The sign-in providers. A stored session is filed under one of these names.
BOOST_DEFINE_ENUM_CLASS(LoginService, None, Firebase, Fractal, Phantom, Apple)

}  // namespace tandor
