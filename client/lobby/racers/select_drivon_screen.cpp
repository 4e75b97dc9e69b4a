/*
 * Lists the player's racers page by page, with filters and a choice of racer. Initialize loads the
 * record, writes the counts and selects the "All" filter. Selecting a filter rebuilds
 * `_playerDrivons` from the full record, sets up the pages and fills the cards, while turning a
 * page only refills them. Cards report back by racer id, and the screen then updates all cards so
 * that one at a time is marked or opened.
 */
#include "client/lobby/racers/select_drivon_screen.h"

#include <algorithm>

#include "client/accounts/hide_in_ios_store_helper.h"
#include "client/accounts/players/players_data_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/utilities/array_extensions.h"
#include "client/backend/browser_pages.h"
#include "client/lobby/how_to_play/how_to_play_screen.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/text.h"
#include "platform/engine/objects/scenes.h"

namespace tandor {
namespace {

using Racer = std::shared_ptr<BotWrapper>;

const std::string& IdOf(const Racer& racer) {
    return racer->botData->id;
}

// One string is tried as "All", as a faction and as a type, so a racer counts under each filter
// that matches any of the three.
bool Passes(const Racer& racer, std::string_view filter) {
    return filter == SelectDrivonScreen::ALL_FILTER || filter == racer->botData->faction ||
           filter == EnumName(racer->botData->realType);
}

// Puts the chosen racer first and the default one last. With A, Default, B, C and B chosen, the
// rotation gives A, B, C, Default and the swap gives B, A, C, Default. Works on a copy, so the
// player's own list keeps its order.
std::vector<Racer> InShownOrder(const PlayerData& player) {
    std::vector<Racer> racers = player.drivonDataList;
    const auto defaultRacer = std::ranges::find_if(racers, &BotWrapper::IsDefaultBot);
    if (defaultRacer != racers.end()) std::rotate(defaultRacer, defaultRacer + 1, racers.end());
    if (!player.selectedDrivon) return racers;

    const auto chosen = std::ranges::find(racers, IdOf(player.selectedDrivon), IdOf);
    if (chosen != racers.end()) ArrayExtensions::Swap(racers, 0, static_cast<std::size_t>(chosen - racers.begin()));
    return racers;
}

bool IsDevelopersEnvironment() {
    const auto settings = ServiceLocator::TryGet<EnvironmentSettingsProvider>();
    // Relies on the order of EnvironmentKind: INT and the values before it count. Missing settings
    // count as no.
    return settings && settings->SelectedEnvironment() <= EnvironmentKind::INT;
}

}  // namespace

void SelectDrivonScreen::OnCreate() {
    BasePaginationScreen::OnCreate();
    createDrivonButton->SetActive(drivonsTestScene && IsDevelopersEnvironment());
    for (const Ref<Object>& object : objectsToHideOnIOSProd) object->SetActive(HideInIOSStoreHelper::ShouldShow);
    for (const auto& filter : drivonFilters)
        filter->FilterSelected.Subscribe(*this, &SelectDrivonScreen::OnFilterSelected);
}

Task<> SelectDrivonScreen::Initialize(std::shared_ptr<SelectDrivonContext> context) {
    const bool fromArena = context && context->IsOpenedFromArena;
    backButton->SetActive(fromArena);
    for (const Ref<Object>& object : {homeButton, navigationBar, navigationBarRoom}) object->SetActive(!fromArena);

    _playerData = ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer();
    ShowCounts();
    // Must come before OnFilterSelected, because SetFilter clears the mark that the latter sets.
    SetFilters();
    OnFilterSelected(ALL_FILTER);
    return {};
}

Task<> SelectDrivonScreen::OnStartHide() {
    SetActive(false);
    _playerDrivons.clear();
    return {};
}

void SelectDrivonScreen::ShowCounts() {
    const std::vector<Racer>& racers = _playerData->drivonDataList;
    // The size is tested first, as `front` may not be called on an empty list.
    const bool hasOnlyBasic = racers.size() == 1 && racers.front()->botData->realType == BotType::Basic;
    buyCapsuleNotification->SetActive(hasOnlyBasic && HideInIOSStoreHelper::ShouldShow);
    drivonsCountText->SetText(ToText(std::ssize(racers)));

    const int capsules = _playerData->capsulesAmount;
    capsulesCountText->SetText(ToText(capsules));
    withCapsuleLayout->SetActive(capsules > 0);
    noCapsuleLayout->SetActive(capsules == 0);
}

void SelectDrivonScreen::SetFilters() {
    filterSection->SetActive(true);
    for (const auto& filter : drivonFilters) {
        const auto passes = [&](const Racer& racer) { return Passes(racer, filter->FilterType()); };
        // Counts over the full list, so the numbers do not depend on which filter is chosen.
        filter->SetFilter(static_cast<int>(std::ranges::count_if(_playerData->drivonDataList, passes)));
    }
}

void SelectDrivonScreen::OnFilterSelected(const std::string& type) {
    for (const auto& filter : drivonFilters) filter->ToggleSelection(filter->FilterType() == type);

    _playerDrivons = InShownOrder(*_playerData);
    // Removal keeps the order, so the chosen racer still comes first if it passes.
    std::erase_if(_playerDrivons, [&](const Racer& racer) { return !Passes(racer, type); });
    // The page has to be set up for the new count before ShowDrivons asks for its first index.
    InitialSetup(static_cast<int>(_playerDrivons.size()));
    ShowDrivons();
}

// Fills the cards from the current page and empties the rest. With 7 racers, 3 cards and a page
// that starts at 6, the first card gets the last racer and two become placeholders.
void SelectDrivonScreen::ShowDrivons() {
    auto index = static_cast<std::size_t>(GetIndexChunk().indexFrom);
    for (const auto& card : drivonCardUIs) {
        if (index >= _playerDrivons.size()) {
            card->ConfigureAsPlaceholder();
            continue;
        }
        const Racer& racer = _playerDrivons[index++];
        card->ConfigureDrivonCard(racer->botData, {*this, &SelectDrivonScreen::OnDrivonSelected},
                                  {*this, &SelectDrivonScreen::OnDrivonCardPreselected}, _isMobile);
        // Has to follow ConfigureDrivonCard, which clears the mark. Ids are compared, and no
        // choice at all marks nothing.
        card->ToggleCardSelected(_playerData->selectedDrivon && IdOf(_playerData->selectedDrivon) == IdOf(racer));
    }
}

void SelectDrivonScreen::OnDrivonSelected(const std::string& drivonId) {
    // Searches the full list, not the filtered one. An unknown id changes nothing.
    const auto racer = std::ranges::find(_playerData->drivonDataList, drivonId, IdOf);
    if (racer == _playerData->drivonDataList.end()) return;

    _playerData->SelectDrivon(*racer);
    // Only the marks change. The chosen racer moves to the front the next time a filter is
    // applied.
    for (const auto& card : drivonCardUIs) card->ToggleCardSelected(card->ID() == drivonId);
}

void SelectDrivonScreen::OnDrivonCardPreselected(const std::string& drivonId) {
    // Opens the pressed card and closes the others in one pass.
    for (const auto& card : drivonCardUIs) card->ToggleCardPreselected(card->ID() == drivonId);
}

void SelectDrivonScreen::OnShowNextPagination() {
    // The base turns the page first, as ShowDrivons reads the index from it.
    BasePaginationScreen::OnShowNextPagination();
    ShowDrivons();
}

void SelectDrivonScreen::OnShowPreviousPagination() {
    BasePaginationScreen::OnShowPreviousPagination();
    ShowDrivons();
}

void SelectDrivonScreen::ShowDrivonUniverseScreen() {
    TandorScreenManager::Open<HowToPlayScreen>(HowToPlayScreenContext{HowToPlaySection::Drivons});
}

void SelectDrivonScreen::OnOpenFactionsPowers() {
    TandorScreenManager::Open<HowToPlayScreen>(HowToPlayScreenContext{HowToPlaySection::Factions});
}

void SelectDrivonScreen::OnBuyCapsulePressed() {
    ServiceLocator::TryOnService<BrowserPages>([](const auto& pages) { pages->GoToMagicEdenPage(); });
}

void SelectDrivonScreen::LoadCreateDrivonScene() {
    // Additive loading keeps the lobby's scene open. OnCreate hides the button for this when
    // `drivonsTestScene` is not set.
    Scenes::Load("DrivonsTestScene", drivonsTestScene, SceneMode::Additive);
}

}  // namespace tandor
