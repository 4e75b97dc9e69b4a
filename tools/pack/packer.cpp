/*
 * Sorts asset files into three output trees by taking entries out of one shared map from asset
 * path to source file. Each step sees only what the earlier steps left, so the order of calls in
 * Pack decides where a file lands. Plain copies count as unchanged when size and time match their
 * source. Bundles are recognised by a hash over the stamps of their sources, which a state file
 * carries from one run to the next.
 */
#include "tools/pack/packer.h"

#include <filesystem>
#include <map>
#include <set>

#include <fmt/core.h>

#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/engine/content/catalogue.h"
#include "tools/pack/manifest.h"

namespace tandor::pack {
namespace {

namespace fs = std::filesystem;

/// Asset paths with the files that they come from.
using Sources = std::map<std::string, std::string>;

const std::string SANDBOX_FOLDER = "sandbox";
const std::string SERVED_FOLDER = "served";

std::string ReadSource(const std::string& file) {
    auto bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error(file + " is missing");
    return std::move(*bytes);
}

/// Removes from `sources` and returns those below any of the folders.
Sources Take(Sources& sources, const std::vector<std::string>& folders) {
    Sources taken;
    for (const std::string& folder : folders) {
        // The slash keeps the folder `art` from also taking `artwork/a.png`.
        const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
        // The map is sorted, so the paths with this prefix form one unbroken run that starts here.
        // The iterator has to step on before its entry is extracted, because extraction takes the
        // entry out of the map.
        auto source = sources.lower_bound(prefix);
        while (source != sources.end() && source->first.starts_with(prefix)) taken.insert(sources.extract(source++));
    }
    return taken;
}

/// The same for one folder, with paths that start below it.
Sources TakeContents(Sources& sources, const std::string& folder) {
    Sources contents;
    // Cuts the folder and one slash, so `sandbox/a.json` becomes `a.json`. The folder must
    // therefore be given without a slash at its end.
    for (const auto& [path, source] : Take(sources, {folder})) contents[path.substr(folder.size() + 1)] = source;
    return contents;
}

void AddFolder(Sources& sources, const std::string& folder) {
    for (const std::string& path : ListFiles(folder)) {
        if (fs::path(path).filename().native().starts_with('.')) continue;
        // An existing entry is left as it was, so the error can name the file that came first.
        const auto [entry, isNew] = sources.try_emplace(path, folder + "/" + path);
        if (!isNew) throw std::runtime_error(fmt::format("{}/{} would hide {}", folder, path, entry->second));
    }
}

/// Differs whenever the file has been touched.
std::string Stamp(const fs::path& file) {
    return fmt::format("{} {}", fs::file_size(file), fs::last_write_time(file).time_since_epoch().count());
}

void RemoveAllBut(const std::string& folder, const auto& kept) {
    for (const std::string& path : ListFiles(folder)) {
        if (!kept.contains(path)) fs::remove(fs::path(folder) / path);
    }
}

void CopyChanged(const Sources& sources, const std::string& folder) {
    for (const auto& [path, source] : sources) {
        const fs::path copy = fs::path(folder) / path;
        // This match relies on the source's time being put on the copy below; with the time of
        // copying, the file would look changed in each run.
        if (fs::is_regular_file(copy) && Stamp(copy) == Stamp(source)) continue;
        // The path may hold an outdated copy, which copy_file would refuse to overwrite, or a
        // folder left from an earlier layout.
        fs::remove_all(copy);
        fs::create_directories(copy.parent_path());
        fs::copy_file(source, copy);
        fs::last_write_time(copy, fs::last_write_time(source));
    }
}

void Mirror(const Sources& sources, const std::string& folder) {
    fs::create_directories(folder);
    // Removal comes first because an old file `a` would stand in the way of creating the folder
    // for a new `a/b`.
    RemoveAllBut(folder, sources);
    CopyChanged(sources, folder);
}

void WriteIfChanged(const std::string& file, const std::string& bytes) {
    // A file that cannot be read compares unequal even to empty bytes, so it is written in that
    // case too.
    if (ReadFile(file) != bytes) WriteFileAtomically(file, bytes);
}

// Bundle names must differ from each other, and so must keys, where those of bundles and of single
// files share one set. A name may equal a key.
void CheckNames(const Catalogue& catalogue) {
    std::set<std::string> names;
    std::set<std::string> keys;
    const auto addOnce = [](std::set<std::string>& taken, const std::string& name) {
        if (!taken.insert(name).second) throw std::runtime_error("'" + name + "' is used twice in the catalogue");
    };
    for (const Bundle& bundle : catalogue.bundles) {
        addOnce(names, bundle.name);
        for (const std::string& key : bundle.keys) addOnce(keys, key);
        for (const BundledFile& file : bundle.files) {
            if (!file.key.empty()) addOnce(keys, file.key);
        }
    }
    // This needs a second pass, since a bundle may need one that is listed after it.
    for (const Bundle& bundle : catalogue.bundles) {
        for (const std::string& needed : bundle.needs) {
            if (!names.contains(needed)) throw std::runtime_error(bundle.name + " needs an unknown bundle, " + needed);
        }
    }
}

/// Writes bundles into the served folder, skipping those whose sources are as they were in the last run.
class BundleWriter {
public:
    explicit BundleWriter(const std::string& output)
        : _served(output + "/served"), _stateFile(output + "/packed-bundles.json") {
        if (const auto state = ReadFile(_stateFile)) _previous = Json::Parse(*state);
    }

    void Add(const BundleRule& rule, const Sources& sources) {
        Bundle bundle{.name = rule.name, .labels = rule.labels, .keys = rule.keys, .needs = rule.needs};
        std::string stamps;
        for (const auto& [path, source] : sources) {
            const auto size = static_cast<std::int64_t>(fs::file_size(source));
            bundle.files.push_back({path, size, rule.itemPerFile ? fs::path(path).stem().native() : ""});
            // The path is part of the stamp, so a renamed file changes the fingerprint even when
            // its size and time stay the same.
            stamps += fmt::format("{} {}\n", path, Stamp(source));
        }

        // Labels, keys and needs stay out of the fingerprint: they enter the catalogue afresh in
        // each run and do not alter the bundle's bytes.
        const std::string fingerprint = ToHex(Sha256(stamps));
        bundle.sha256 = _previous[fingerprint].As<std::string>();
        // A known fingerprint gives the hash without reading the sources, but the bundle itself
        // may have been deleted since, so its presence is checked as well.
        if (!fs::exists(_served + "/" + bundle.FileName())) Write(bundle, sources);
        _current.Set(fingerprint, bundle.sha256);
        _catalogue.bundles.push_back(std::move(bundle));
    }

    /// The loose files are served beside the bundles, as they are.
    void Finish(const Sources& looseFiles) const {
        // A clash stops the run here, with the previous catalogue still in place and nothing
        // removed from the served folder.
        CheckNames(_catalogue);
        WriteIfChanged(_served + "/" + Catalogue::FILE_NAME, WriteJson(_catalogue));
        WriteIfChanged(_stateFile, _current.ToString());

        std::set<std::string> kept{Catalogue::FILE_NAME};
        for (const Bundle& bundle : _catalogue.bundles) kept.insert(bundle.FileName());
        for (const auto& [path, source] : looseFiles) kept.insert(path);
        // Outdated bundles go only after the new catalogue is written, so that a run which stops
        // halfway does not leave a catalogue naming bundles it has just deleted.
        RemoveAllBut(_served, kept);
        CopyChanged(looseFiles, _served);
    }

private:
    void Write(Bundle& bundle, const Sources& sources) const {
        std::string bytes;
        // Files are joined without separators, in the same path order in which Add lists their
        // sizes. With sizes 10 and 5, the second file starts at byte 10.
        for (const auto& [path, source] : sources) bytes += ReadSource(source);
        bundle.sha256 = ToHex(Sha256(bytes));
        WriteIfChanged(_served + "/" + bundle.FileName(), bytes);
    }

    std::string _served;
    std::string _stateFile;
    /// Bundle hashes by the fingerprint of their sources.
    Json _previous;
    Json _current = Json::Object();
    Catalogue _catalogue;
};

}  // namespace

void Pack(const std::string& assets, const std::vector<std::string>& generated, const std::string& output) {
    const std::string manifestFile = assets + "/" + Manifest::FILE_NAME;
    const auto manifest = ReadStrictJson<Manifest>(ReadSource(manifestFile), manifestFile);

    Sources sources;
    AddFolder(sources, assets);
    sources.erase(Manifest::FILE_NAME);
    // The result is dropped on purpose: taking the files is what keeps them out of the output.
    // Generated files join afterwards, so they may lie below a source folder and still be packed.
    Take(sources, manifest.sourceFolders);
    for (const std::string& folder : generated) AddFolder(sources, folder);

    Mirror(TakeContents(sources, SANDBOX_FOLDER), output + "/sandbox-data");

    BundleWriter bundles(output);
    // Taking removes the files from the map, which is how the first matching rule wins.
    for (const BundleRule& rule : manifest.bundles) bundles.Add(rule, Take(sources, rule.folders));
    bundles.Finish(TakeContents(sources, SERVED_FOLDER));

    Mirror(sources, output + "/data");
}

}  // namespace tandor::pack
