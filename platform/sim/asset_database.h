#pragma once

#include <any>
#include <map>
#include <string_view>
#include <utility>

#include "platform/sim/values/handles.h"

namespace tandor::sim {

/// The base of everything that a simulation reads but does not change.
struct SimAsset {
    /// Set by the database that holds the asset.
    AssetId Guid = 0;
};

/// Assets by identifier. A copy of the database copies them all, and every session works on its own.
class AssetDatabase {
public:
    /// Replaces what was at that path.
    template <class Asset>
    AssetHandle<Asset> Add(std::string_view path, Asset asset) {
        const AssetId id = AssetIdOf(path);
        asset.Guid = id;
        _assets[id] = std::move(asset);
        return {id};
    }

    void AddAll(const AssetDatabase& others) {
        for (const auto& [id, asset] : others._assets) _assets[id] = asset;
    }

    /// Null when the handle names nothing, or an asset of another type.
    template <class Asset>
    const Asset* Find(AssetHandle<Asset> handle) const {
        const auto found = _assets.find(handle.Id);
        return found == _assets.end() ? nullptr : std::any_cast<Asset>(&found->second);
    }

    template <class Asset>
    Asset* Find(AssetHandle<Asset> handle) {
        return const_cast<Asset*>(std::as_const(*this).Find(handle));
    }

    template <class Asset>
    const Asset* Find(std::string_view path) const {
        return Find(AssetHandle<Asset>{AssetIdOf(path)});
    }

    /// Like `Find`, but throws `SimError` naming `what` when the asset is missing.
    template <class Asset>
    const Asset& Get(AssetHandle<Asset> handle, std::string_view what) const {
        if (const Asset* asset = Find(handle)) return *asset;
        ThrowMissing(what);
    }

private:
    [[noreturn]] static void ThrowMissing(std::string_view what);

    std::map<AssetId, std::any> _assets;
};

}  // namespace tandor::sim
