#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace tandor {

/// One file of a bundle, named by its path below assets/.
struct BundledFile {
    std::string path;
    std::int64_t size = 0;
    /// The content key that the file is an item under; most files have none.
    std::string key;
};
BOOST_DESCRIBE_STRUCT(BundledFile, (), (path, size, key))

/// A group of files that is downloaded as one. Its bytes are those of its files, one after the other.
struct Bundle {
    std::string name;
    std::string sha256;
    std::vector<std::string> labels;
    /// The keys of the scenes and templates that are made from it.
    std::vector<std::string> keys;
    /// The names of the bundles that must come with it.
    std::vector<std::string> needs;
    std::vector<BundledFile> files;

    /// Named after its hash, so that a changed bundle is never mistaken for a cached one.
    std::string FileName() const { return sha256 + ".bundle"; }

    std::int64_t Size() const {
        std::int64_t size = 0;
        for (const BundledFile& file : files) size += file.size;
        return size;
    }
};
BOOST_DESCRIBE_STRUCT(Bundle, (), (name, sha256, labels, keys, needs, files))

/// All that the content server offers. It lies beside the bundles.
struct Catalogue {
    static constexpr const char* FILE_NAME = "catalogue.json";

    std::vector<Bundle> bundles;
};
BOOST_DESCRIBE_STRUCT(Catalogue, (), (bundles))

}  // namespace tandor
