#pragma once

#include <string>
#include <vector>

namespace tandor::pack {

/// Lays out data/, served/ and sandbox-data/ below `output` from the assets folder and the generators' folders, as
/// the manifest says. Only what has changed is written, and what no longer has a source is removed.
void Pack(const std::string& assets, const std::vector<std::string>& generated, const std::string& output);

}  // namespace tandor::pack
