#pragma once

#include <bitset>
#include <optional>
#include <string>

#include "client/app/connectivity/internet_required_service.h"
#include "client/content/balancing/drivon_attributes.h"
#include "platform/base/json/value.h"
#include "platform/engine/objects/component.h"
#include "simulation/model/setup/runtime_config.h"

namespace tandor {

/// Where each balancing file is on the content server, for one start of the download.
struct ConfigURLsContainer {
    std::string deckURL;
    std::string cardsURL;
    std::string cardEffectsURL;
    std::string constantsURL;
    std::string initEffectsURL;
    std::string aiPrioritiesURL;
    std::string slipstreamURL;
    std::string drivonAttributesURL;
};

/// Owns the race's tuning. It starts with the client's own copy of each balancing file, and replaces that with the
/// content server's once the internet is there. A file that does not arrive or does not fit changes nothing.
class BalancingManager : public Component, public IInternetRequiredService {
public:
    enum class ConfigTypes {
        CardsAndEffects,
        InitialEffects,
        Decks,
        AIPriorities,
        Constants,
        Slipstream,
        DrivonsAttributes
    };
    static constexpr int CONFIG_COUNT = 7;

    /// The last configuration is in; and after that, any has been loaded again.
    Event<> AllConfigsHasBeenLoadedToDatabaseEvent;

    /// For `JsonReader::GetCardPriorities`.
    Json AICardPriorities;
    DrivonAttributes DrivonAttributesConfig;

    void OnInternetStatusUpdate(bool available) override;
    void StartOnceThereIsInternet() { InitializeWebData(); }
    /// Asks the content server for every file, and falls back to the client's own copy of each that does not come.
    void InitializeWebData();
    void DownloadAllConfigs(const ConfigURLsContainer& urls);
    /// Loads everything from the client's own copies, at once, and then counts every configuration as loaded.
    void InitializeLocalData();

    bool AreAllConfigsDownloaded() const { return _configsLoadedIntoDatabase.all(); }
    /// Does not yield when they are in already.
    Task<> WaitForAllConfigs() const;

    static std::string GetConfigURL(const std::string& fileName);
    /// The file's text, or none when it could not be fetched.
    static Task<std::optional<std::string>> LoadFileFromURL(std::string url);
    /// Reads the client's own racer attributes.
    void LoadDrivonsAttributes();

    /// What races are set up with. It is also registered as a service of its own type.
    sim::RuntimeConfig& Config() { return _config; }
    const sim::AssetDatabase& Assets() const { return _assets; }

    // Loading any file moves the databases, so do not keep these pointers across a wait.
    const sim::CardDatabase* GetCardDatabase() const { return _assets.Find(_config.CardDatabaseHandle); }
    const sim::DeckDatabase* GetDeckDatabase() const { return _assets.Find(_config.DeckDatabaseHandle); }
    const sim::GameConstantsDatabase* GetConstantsDatabase() const {
        return _assets.Find(_config.GameConstantsDatabaseHandle);
    }
    const sim::InitialEffectsDatabase* GetInitialEffectsDatabase() const {
        return _assets.Find(_config.InitialEffectsDatabaseHandle);
    }
    const sim::GameplayInputDatabase* GetGameplayInputDatabase() const {
        return _assets.Find(_config.GameplayInputDatabaseHandle);
    }
    const sim::TrackDetailDatabase* GetTrackDetailDatabase() const {
        return _assets.Find(_config.TrackDetailDatabaseHandle);
    }

protected:
    void OnCreate() override;

private:
    using Texts = std::vector<std::string>;

    /// The set-up record in a form that the registry can refer to.
    struct RegisteredConfig : Tracked, sim::RuntimeConfig {};

    Routine DownloadAConfig(ConfigTypes type, ConfigURLsContainer urls);
    bool TryFillFromServer(ConfigTypes type, const Texts& texts);
    void FillFromLocalData(ConfigTypes type);

    /// All or nothing. Throws for texts that do not fit.
    void Fill(ConfigTypes type, const Texts& texts);
    void SetConfigLoadedIntoDatabaseAsset(ConfigTypes type);

    sim::AssetDatabase _assets;
    RegisteredConfig _config;
    std::bitset<CONFIG_COUNT> _configsLoadedIntoDatabase;
};

}  // namespace tandor
