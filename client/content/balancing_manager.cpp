/*
 * Loads the race's tuning as separate configurations, first from the client's own files and then,
 * on request, from the content server. Each download is a routine of its own: it fetches its
 * files, hands the texts to Fill, falls back to the local copies if either step fails, and then
 * marks its configuration as loaded. Local and fetched texts alike go through Fill, which works on
 * a draft and replaces the shared databases at the end. OnCreate has to come before any download,
 * as Fill builds on the databases that it puts in place.
 */
#include "client/content/balancing_manager.h"

#include "client/app/service_locator.h"
#include "client/app/settings/application_settings.h"
#include "client/app/settings/balancing_database.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/utilities/uri_utils.h"
#include "client/content/balancing/json_reader.h"
#include "client/content/balancing/race_assets.h"
#include "platform/engine/content/asset_files.h"
#include "platform/engine/http/http.h"
#include "platform/engine/objects/object.h"

namespace tandor {
namespace {

using ConfigTypes = BalancingManager::ConfigTypes;

/// Sign-in waits for these files, and the client's own copies are a good stand-in.
constexpr double FETCH_TIMEOUT_SECONDS = 15;

/// The files of one configuration, by their paths in the client. They are all taken from the server, or all from
/// the client.
struct ConfigSource {
    ConfigTypes type;
    // Names the configuration in the log.
    std::string_view label;
    std::vector<std::string> localPaths;
};

/// In the order of `ConfigTypes`.
std::array<ConfigSource, BalancingManager::CONFIG_COUNT> Sources() {
    using enum ConfigTypes;
    const BalancingDatabase& names = BalancingDatabase::Get();
    return {{
        {CardsAndEffects, "Cards", {names.cardsBalancing, names.cardEffectsBalancing}},
        {InitialEffects, "InitialEffect", {names.initialEffectsBalancing}},
        {Decks, "Deck", {names.decksBalancing}},
        {AIPriorities, "AICardPriorities", {names.cardPriorityBalancing}},
        {Constants, "Constants", {names.constantsBalancing}},
        {Slipstream, "Slipstream", {names.slipstreamBalancing}},
        {DrivonsAttributes, "DrivonAttributes", {names.drivonsAttributes}},
    }};
}

ConfigSource SourceOf(ConfigTypes type) {
    // The enum value is the row number, so Decks, with value 2, takes the third row. Reordering
    // either side alone would feed a file to the wrong parser.
    return Sources()[static_cast<int>(type)];
}

/// In the order of the configuration's local paths.
std::vector<std::string> URLsOf(ConfigTypes type, const ConfigURLsContainer& urls) {
    switch (type) {
        // The cards come before their effects, as Fill takes the first text for the cards and the
        // last for the effects.
        case ConfigTypes::CardsAndEffects: return {urls.cardsURL, urls.cardEffectsURL};
        case ConfigTypes::InitialEffects: return {urls.initEffectsURL};
        case ConfigTypes::Decks: return {urls.deckURL};
        case ConfigTypes::AIPriorities: return {urls.aiPrioritiesURL};
        case ConfigTypes::Constants: return {urls.constantsURL};
        case ConfigTypes::Slipstream: return {urls.slipstreamURL};
        case ConfigTypes::DrivonsAttributes: return {urls.drivonAttributesURL};
    }
    return {};
}

std::vector<std::string> LocalTexts(const ConfigSource& source) {
    std::vector<std::string> texts;
    for (const std::string& path : source.localPaths) texts.push_back(AssetFiles::Read(path));
    return texts;
}

}  // namespace

void BalancingManager::OnCreate() {
    // A second manager removes itself before it registers, so the first one stays the registered
    // service.
    if (ServiceLocator::ContainsInstanceOf<BalancingManager>()) return GetObject().Destroy();

    GetObject().MakePersistent();
    ServiceLocator::Register<BalancingManager>(*this);
    ServiceLocator::RegisterAs<sim::RuntimeConfig>(_config);

    // These databases have to be in place before the first Fill, which copies them and changes the
    // copy. The loop marks nothing as loaded, so WaitForAllConfigs still waits after it.
    RaceAssets shipped;
    _assets = std::move(shipped.Assets);
    Config() = std::move(shipped.Config);
    for (const ConfigSource& source : Sources()) Fill(source.type, LocalTexts(source));
}

void BalancingManager::OnInternetStatusUpdate(bool available) {
    // The local data from OnCreate stays in use, but no configuration is counted as loaded by this
    // path.
    if (!available) return Log::Error("Skip BalancingManager init, as there is no intent");
    InitializeWebData();
}

void BalancingManager::InitializeWebData() {
    const BalancingDatabase& names = BalancingDatabase::Get();
    ConfigURLsContainer urls;
    try {
        // One unusable address abandons the whole set, and every configuration then comes from the
        // local files.
        urls = {
            .deckURL = GetConfigURL(names.DecksFileName),
            .cardsURL = GetConfigURL(names.CardsFileName),
            .cardEffectsURL = GetConfigURL(names.CardEffectsFileName),
            .constantsURL = GetConfigURL(names.ConstantsFileName),
            .initEffectsURL = GetConfigURL(names.InitialEffectsFileName),
            .aiPrioritiesURL = GetConfigURL(names.AICardPriorityFileName),
            .slipstreamURL = GetConfigURL(names.SlipstreamFileName),
            .drivonAttributesURL = GetConfigURL(names.DrivonsAttributesFileName),
        };
    } catch (const std::invalid_argument& unusableAddress) {
        // An environment without a content server: the client's own files are all there is.
        Log::Error("{0}", unusableAddress.what());
        Log::Error("Failed to download the configurations from BEServices. Defaulting to local data.");
        return InitializeLocalData();
    }
    DownloadAllConfigs(urls);
}

void BalancingManager::DownloadAllConfigs(const ConfigURLsContainer& urls) {
    for (const ConfigSource& source : Sources()) StartRoutine(DownloadAConfig(source.type, urls));
}

void BalancingManager::InitializeLocalData() {
    // All the data is filled in before anything is marked, so listeners to the event find every
    // local file in place. On a repeated call the marks are all set already, and the event is
    // raised seven times.
    for (const ConfigSource& source : Sources()) FillFromLocalData(source.type);
    for (const ConfigSource& source : Sources()) SetConfigLoadedIntoDatabaseAsset(source.type);
}

Task<> BalancingManager::WaitForAllConfigs() const {
    // Marks are set but never cleared, so once this wait has ended, later ones end at once.
    return WaitUntil([this] { return AreAllConfigsDownloaded(); }, *this);
}

std::string BalancingManager::GetConfigURL(const std::string& fileName) {
    // For version 1.2 and a file named cards, the path is alpha/data/race/1.2/cards.txt.
    const std::string path = Format("alpha/data/race/{0}/{1}.txt", ApplicationSettings::Get().version, fileName);
    std::string url = UriUtils::Concat(ServiceLocator::Get<EnvironmentSettingsProvider>()->GetCdnUrl(), path);
    Log::Info("[BalancingManager]::GetConfigURL()::url {0}", url);
    return url;
}

// The addresses are taken by value, because the routine goes on after its caller has returned and
// a reference to the caller's local would dangle.
Routine BalancingManager::DownloadAConfig(ConfigTypes type, ConfigURLsContainer urls) {
    const std::vector<std::string> wanted = URLsOf(type, urls);
    Texts texts;
    // The files are fetched one after another, which keeps the texts in the order of the
    // addresses. A failed one leaves no gap, so the texts after it move up.
    for (const std::string& url : wanted) {
        if (auto text = co_await LoadFileFromURL(url)) texts.push_back(std::move(*text));
    }

    // If the cards arrive but their effects do not, there is 1 text for 2 addresses, and both are
    // read locally. A server file is thus not paired with a local one.
    const bool allArrived = texts.size() == wanted.size();
    if (!allArrived || !TryFillFromServer(type, texts)) FillFromLocalData(type);
    // Marked whichever source was used, so a failed download does not hold up those who wait.
    SetConfigLoadedIntoDatabaseAsset(type);
}

Task<std::optional<std::string>> BalancingManager::LoadFileFromURL(std::string url) {
    try {
        HttpResponse response = co_await Http::Send({.url = url, .timeoutSeconds = FETCH_TIMEOUT_SECONDS});
        if (response.Succeeded()) co_return std::move(response.body);
        Log::Error("{0}", response.error);
    } catch (const std::invalid_argument& unusableAddress) {
        Log::Error("{0}", unusableAddress.what());
    }
    // Logs what follows the last slash. Without a slash, rfind gives npos, and adding 1 wraps it
    // to 0, so the whole address is logged.
    Log::Error("Failed to download {0} from BEServices. Defaulting to local data.", url.substr(url.rfind('/') + 1));
    co_return std::nullopt;
}

bool BalancingManager::TryFillFromServer(ConfigTypes type, const Texts& texts) {
    const std::string_view label = SourceOf(type).label;
    try {
        // Fill throws before it stores anything, so the previous data is still whole when the
        // caller turns to the local copy.
        Fill(type, texts);
    } catch (const std::exception& error) {
        Log::Error(
            "[BalancingManager]:Set{0}WebData():There was an error parsing the response, defaulting to local data. "
            "Response: \n{1} {2}",
            label, Join(texts, "\n"), error.what());
        return false;
    }
    Log::Info("[BalancingManager]:: {0} Data was downloaded", label);
    return true;
}

void BalancingManager::LoadDrivonsAttributes() {
    Log::Info("[BalancingManager]:: DrivonsAttributes Data is local");
    // This does not mark the configuration as loaded; that is left to the caller.
    Fill(ConfigTypes::DrivonsAttributes, LocalTexts(SourceOf(ConfigTypes::DrivonsAttributes)));
}

void BalancingManager::FillFromLocalData(ConfigTypes type) {
    const ConfigSource source = SourceOf(type);
    if (type == ConfigTypes::DrivonsAttributes) {
        // Its loader tells of it under a name of its own first.
        LoadDrivonsAttributes();
    } else {
        Log::Info("[BalancingManager]:: {0} Data is local", source.label);
        Fill(type, LocalTexts(source));
    }
    // The slipstream's loader and its routine each tell of it.
    if (type == ConfigTypes::Slipstream || type == ConfigTypes::DrivonsAttributes)
        Log::Info("[BalancingManager]:: {0} Data is local", source.label);
}

void BalancingManager::Fill(ConfigTypes type, const Texts& texts) {
    // There must be at least one text. With a single file, front and back are the same text.
    const Json file = Json::Parse(texts.front());
    RaceAssets draft;
    draft.Assets = _assets;
    draft.Config = Config();

    switch (type) {
        case ConfigTypes::CardsAndEffects: draft.CreateCardDatabase(file, Json::Parse(texts.back())); break;
        case ConfigTypes::InitialEffects: draft.CreateInitialEffectsDatabase(file); break;
        case ConfigTypes::Decks: draft.CreateDeckDatabase(file); break;
        case ConfigTypes::Constants: draft.UpdateConstants(file); break;
        case ConfigTypes::Slipstream: draft.CreateSlipstreamDatabase(file); break;
        case ConfigTypes::AIPriorities:
            // Read now only to refuse a bad file here, rather than at the start of a race.
            JsonReader::GetCardPriorities(file);
            // Stored as JSON and not in the draft, so it has to follow the check above, which
            // throws for a bad file.
            AICardPriorities = file;
            break;
        case ConfigTypes::DrivonsAttributes: DrivonAttributesConfig = JsonReader::GetDrivonAttributes(file); break;
    }
    // Nothing before this point has touched the shared databases, so a throw from the parsing or
    // the switch leaves them as they were.
    _assets = std::move(draft.Assets);
    Config() = std::move(draft.Config);
}

void BalancingManager::SetConfigLoadedIntoDatabaseAsset(ConfigTypes type) {
    _configsLoadedIntoDatabase.set(static_cast<std::size_t>(type));
    if (AreAllConfigsDownloaded()) AllConfigsHasBeenLoadedToDatabaseEvent.Raise();
}

}  // namespace tandor
