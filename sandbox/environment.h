#pragma once

#include <string>

namespace tandor::sandbox {

struct World;

/// The JSON that a client lays over its DEV environment in order to use this sandbox.
std::string DescribeEnvironment(const World& world);

}  // namespace tandor::sandbox
