#pragma once

#include <string>

namespace tandor::sandbox {

struct World;

/// The body parts of a racer, from the back of its picture to the front.
constexpr const char* RACER_PARTS[] = {"legs", "arms", "bottom_body", "top_body", "shoulders", "face"};

/// `list` is "masks", "racers" or "stickers".
std::string PictureUrl(const World& world, const std::string& list, const std::string& id);

std::string MaskMetadataUrl(const World& world, const std::string& id);

}  // namespace tandor::sandbox
