#pragma once

#include <string>

namespace tandor::sandbox {

struct World;

/// Where clients find the relay service that the sandbox hosts.
struct RelayEndpoints {
    std::string nameServer;  ///< host:port
    std::string applicationId;
};

/// The JSON that a client lays over its DEV environment in order to use this sandbox.
std::string DescribeEnvironment(const World& world, const RelayEndpoints& relay);

}  // namespace tandor::sandbox
