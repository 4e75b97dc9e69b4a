/*
 * Fills the rules screen with current figures. Initialize selects a section, gives the
 * player-versus-player arenas their cards, and formats balancing values into the labels of the
 * faction powers. The widgets themselves come from the layout, which must have filled the screen's
 * lists first.
 */
#include "client/lobby/how_to_play/how_to_play_screen.h"

#include <string>

#include "client/accounts/hide_in_ios_store_helper.h"
#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"
#include "client/backend/browser_pages.h"
#include "client/backend/records/arena_availability.h"
#include "client/content/balancing/json_reader.h"
#include "client/content/balancing_manager.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "simulation/model/databases/card_database.h"
#include "simulation/model/databases/game_constants_database.h"

namespace tandor {
namespace {

Ref<BackendCaches> Caches() {
    return ServiceLocator::Get<BackendCaches>();
}

Ref<BrowserPages> Pages() {
    return ServiceLocator::Get<BrowserPages>();
}

// The label's own text is the pattern, and the result replaces it. Once filled in, the
// placeholders are gone, so a second call could not update the figures.
template <class... Figures>
void FillIn(ui::Label& label, const Figures&... figures) {
    label.SetText(Format(label.Text(), figures...));
}

// Returns null when the faction has no power card, so callers test the result before they read
// from it.
const sim::CardEffectData* PowerEffect(const sim::CardDatabase& cards, sim::EFactionTypes faction,
                                       sim::EEffectTypeBehavior effect) {
    const sim::CardData* power = cards.GetCardData(faction, sim::ELogicCardTypes::FactionPower);
    return power ? power->GetEffectData(effect) : nullptr;
}

}  // namespace

void HowToPlayScreen::OnCreate() {
    UIScreen::OnCreate();
    // Reaches only the objects already listed, so the layout has to be built by now.
    for (const Ref<Object>& object : objectsToHideOnIOSProd) object->SetActive(HideInIOSStoreHelper::ShouldShow);
}

Task<> HowToPlayScreen::Initialize(std::shared_ptr<HowToPlayScreenContext> context) {
    // The section's value serves as an index: Arena is 2 and selects the third toggle. Without a
    // context the basics open.
    SetToggle(static_cast<int>(context ? context->SelectedSection : HowToPlaySection::Base));
    UpdateArenaData();
    CheckDynamicTexts();
    return {};
}

// Toggles are set without notification because their change handlers call this method again. It
// needs at least as many sections as toggles.
void HowToPlayScreen::SetToggle(int index) {
    for (int i = 0; i < std::ssize(toggles); ++i) {
        toggles[i]->SetOnWithoutNotify(i == index);
        sections[i]->SetActive(i == index);
    }
}

void HowToPlayScreen::UpdateArenaData() {
    std::vector<std::string> arenaIds;
    for (const ArenaAvailability& availability : Caches()->ArenasAvailabilities) {
        const auto arena = Caches()->TryGetArenaCatalog(availability.itemId);
        // Unknown arenas and those of other kinds drop out before slots are given, so the cards
        // fill up without gaps.
        if (arena && arena->IsPVP()) arenaIds.push_back(availability.itemId);
    }

    // With two arenas and three cards, slots 0 and 1 are filled and slot 2 is hidden. With five
    // arenas, the last two get no card.
    for (std::size_t slot = 0; slot < howToPlayAreaCards.size(); ++slot) {
        howToPlayAreaCards[slot]->SetActive(slot < arenaIds.size());
        if (slot < arenaIds.size()) howToPlayAreaCards[slot]->Init(arenaIds[slot]);
    }
}

void HowToPlayScreen::CheckDynamicTexts() {
    const auto balancing = ServiceLocator::TryGet<BalancingManager>();
    // Without balancing the labels keep their patterns.
    if (!balancing) return Log::Error("Balancing Manager wasn't found.");

    const sim::GameConstantsDatabase& constants = *balancing->GetConstantsDatabase();
    const sim::CardDatabase& cards = *balancing->GetCardDatabase();

    if (const auto* blink = PowerEffect(cards, sim::EFactionTypes::Boff, sim::EEffectTypeBehavior::Incorporeal))
        FillIn(*factionPowersBoffActive, blink->BaseDurationInSeconds);
    // The order of the arguments must match {0} to {5} in the layout's pattern. Durations are
    // stored in frames and shown in seconds.
    FillIn(*factionPowersBoffPassive, constants.FACTION_POWER_BOFF_PASSIVE_MIN_DAMAGE,
           JsonReader::FramesToSeconds(constants.FACTION_POWER_BOFF_PASSIVE_HITS_DURATION_FRAMES),
           constants.FACTION_POWER_BOFF_PASSIVE_HITS,
           JsonReader::FramesToSeconds(constants.FACTION_POWER_BOFF_PASSIVE_STUN_TIME_FRAMES),
           JsonReader::SpeedToKilometersPerHour(constants.FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP,
                                                balancing->DrivonAttributesConfig),
           JsonReader::FramesToSeconds(constants.FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP_DURATION_FRAMES));

    if (const auto* strike = PowerEffect(cards, sim::EFactionTypes::Tek, sim::EEffectTypeBehavior::Damage))
        FillIn(*factionPowersTekActive, strike->Value.AsInt(),
               constants.FACTION_POWER_TEK_ACTIVE_RETURNED_ARMOR_PERCENT);
    FillIn(*factionPowersTekPassive, constants.FACTION_POWER_TEK_PASSIVE_MIN_DAMAGE);
}

void HowToPlayScreen::OpenBuyACapsuleLink() {
    Pages()->GoToMagicEdenPage();
}

void HowToPlayScreen::OpenCraftYourDrivonLink() {
    Pages()->GoToOrvanePage();
}

void HowToPlayScreen::OpenJoinUsLink() {
    Pages()->OpenDiscordInviteLink();
}

}  // namespace tandor
