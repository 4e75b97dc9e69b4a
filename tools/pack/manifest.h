#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace tandor::pack {

/// Says which folders below assets/ form one bundle. The other fields go into the catalogue as they are.
struct BundleRule {
    std::string name;
    std::vector<std::string> folders;
    std::vector<std::string> labels;
    std::vector<std::string> keys;
    std::vector<std::string> needs;
    /// Makes each file an item whose key is its name without the extension.
    bool itemPerFile = false;
};
BOOST_DESCRIBE_STRUCT(BundleRule, (), (name, folders, labels, keys, needs, itemPerFile))

/// The contents of assets/manifest.json. Whatever it does not mention ships with the client.
struct Manifest {
    static constexpr const char* FILE_NAME = "manifest.json";

    /// Folders that only generators read.
    std::vector<std::string> sourceFolders;
    /// A file goes to the first bundle that lists a folder above it.
    std::vector<BundleRule> bundles;
};
BOOST_DESCRIBE_STRUCT(Manifest, (), (sourceFolders, bundles))

}  // namespace tandor::pack
