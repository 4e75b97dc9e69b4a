#pragma once

#include <string>

#include "platform/base/describe.h"

namespace tandor {

/// An avatar mask: its name and the address of its picture.
struct NFTImageOnChain {
    std::string name;
    std::string image;

    bool operator==(const NFTImageOnChain&) const = default;
};
BOOST_DESCRIBE_STRUCT(NFTImageOnChain, (), (name, image))

}  // namespace tandor
