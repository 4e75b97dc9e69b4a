#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/screens/framework/screen_settings.h"
#include "platform/engine/objects/object.h"

namespace tandor {

/// The catalogue of screens: which there are, and where their templates are found.
class ScreenSettingsProvider : public Tracked, public IScreenSettingsProvider {
public:
    /// A screen cannot be built before `bundle`, which holds the screens' art, is on the device.
    /// `finish` runs on each screen after its layout.
    explicit ScreenSettingsProvider(std::string bundle, Template finish = {})
        : _bundle(std::move(bundle)), _finish(std::move(finish)) {}

    /// The content label of the screens' templates. Nothing reads it: a screen waits on `bundle` instead.
    std::string labelReference;

    /// Lists screen classes. Each one's header declares `void BuildLayout(Screen&)`, which builds and wires it.
    template <class... Screens>
    void Add() {
        (AddScreen(ScreenTypeProvider::Get<Screens>(), Build<Screens>, {_bundle}), ...);
    }

    /// The same for screens that need only what the client ships with, and so can open before any download.
    template <class... Screens>
    void AddShipped() {
        (AddScreen(ScreenTypeProvider::Get<Screens>(), Build<Screens>, {}), ...);
    }

    /// The screen that the player comes home to.
    template <class Screen>
    void SetHome() {
        _home = ScreenTypeProvider::Get<Screen>();
    }

    std::optional<ScreenTypeId> Home() const { return _home; }

    /// Logs an error for a screen that is not listed.
    std::optional<ScreenSettings> Get(ScreenTypeId id) const override;

private:
    template <class Screen>
    static void Build(Object& root) {
        BuildLayout(*root.Add<Screen>());
    }

    void AddScreen(ScreenTypeId id, Template build, std::vector<std::string> bundles);

    std::string _bundle;
    Template _finish;
    std::optional<ScreenTypeId> _home;
    std::vector<AssetReferenceScreen> _screens;
};

}  // namespace tandor
