/*
 * Lets a tester put a racer together from dropdowns, look at it on a stand and keep it. The
 * choices become a DrivonData, which Build wraps and hands to the CreateBot coroutine; that fills
 * the stat labels and then places the avatar. `_botBeingCreated` spans the coroutine's waits and
 * turns away new builds meanwhile. Saved racers live in the preferences as a JSON list whose
 * entries are themselves JSON text, and reach the local player through PlayersDataManager.
 */
#include "client/devtools/tools/drivon_builder_tool_canvas_manager.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/app/content/menu_loader.h"
#include "client/app/service_locator.h"
#include "client/content/avatars/custom_drivon_data_container.h"
#include "client/content/avatars/drivons_addressables_manager.h"
#include "client/content/racers/drivon_wrapper.h"
#include "client/race_view/racers/looks/racer_looks.h"
#include "client/screens/going_home.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/base/time.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/content/content.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/storage/preferences.h"

namespace tandor {
namespace {

constexpr const char* SCENE_NAME = "DrivonsTestScene";

// The names keep the enumerators' order, which lets a dropdown index be used as an index into the
// same enumerators.
template <class E>
std::vector<std::string> EnumNames() {
    std::vector<std::string> names;
    for (const auto& entry : Enumerators<E>()) names.emplace_back(entry.name);
    return names;
}

/// The stored racers, each as the JSON text of its record. A malformed store counts as empty, and says so.
std::vector<std::string> ReadSavedDrivons() {
    const std::string stored = Preferences::GetString(DrivonBuilderToolCanvasManager::PREFERENCE_SAVE_KEY);
    if (stored.empty()) return {};
    try {
        // Only the outer list is parsed here. The entries stay as text, so one bad record cannot
        // spoil the reading of the others.
        return ReadJson<std::vector<std::string>>(stored);
    } catch (const JsonError& error) {
        Log::Warning("The racer builder's saved racers cannot be read, and are left out: {0}", error.what());
        return {};
    }
}

/// So that only the stand's camera sees it.
void PutOnLayer(Object& object, int layer) {
    object.layer = layer;
    // Goes down through every level, not just the direct children.
    for (const Ref<Object>& child : object.Children()) PutOnLayer(*child, layer);
}

void AddToLocalPlayer(std::shared_ptr<DrivonWrapper> drivon) {
    // The move empties this function's own copy of the pointer; the caller's shared pointer still
    // holds the racer.
    ServiceLocator::TryOnService<PlayersDataManager>(
        [&drivon](const auto& players) { players->ForceAddCheatedDrivon(std::move(drivon)); });
}

}  // namespace

void DrivonBuilderToolCanvasManager::OnStart() {
    drivonTypeDD->SetOptions(EnumNames<BotType>());
    drivonFactionDD->SetOptions(EnumNames<sim::EFactionTypes>());
    drivonTypeDD->ValueChanged.Subscribe(*this, &DrivonBuilderToolCanvasManager::DrivonTypeValueChange);
    // Called once by hand so that the part lists match the type selected at start, before the user
    // changes anything.
    DrivonTypeValueChange(drivonTypeDD->Value());
    _drivonsAddressablesManager = std::make_shared<DrivonsAddressablesManager>();
}

void DrivonBuilderToolCanvasManager::OnDestroy() {
    DestroyGeneratedBot();
}

void DrivonBuilderToolCanvasManager::DrivonTypeValueChange(int newValue) {
    // The options were filled from these same enumerators in OnStart, so the index picks the
    // family without parsing its name.
    const BotType family = Enumerators<BotType>().at(newValue).value;
    for (const auto& element : allPartElements) element->SetDropdownsByDrivonType(family);
}

DrivonData DrivonBuilderToolCanvasManager::MakeDrivonData() const {
    DrivonData data;
    data.name = DEFAULT_NAME;
    data.id = std::to_string(Time::Utc().UnixSeconds());
    data.faction = drivonFactionDD->SelectedText();
    // Text that names no known type falls back to Mutant.
    data.realType = ParseBotType(drivonTypeDD->SelectedText()).value_or(BotType::Mutant);
    const auto part = [](const Ref<EditorDrivonTest_PartUIElement>& element) {
        return DrivonPart{element->GetSelectedType(), element->GetSelectedMaterial()};
    };
    data.face = part(face);
    data.top_body = part(top_body);
    data.bottom_body = part(bottom_body);
    data.shoulders = part(shoulders);
    data.arms = part(arms);
    data.legs = part(legs);
    return data;
}

void DrivonBuilderToolCanvasManager::GenerateBot() {
    // A second build during the first would let both coroutines place an avatar, and
    // `_generatedBot` could hold only one of them for later removal.
    if (_botBeingCreated) return;
    Build(MakeDrivonData());
}

void DrivonBuilderToolCanvasManager::RandomizeBot() {
    if (_botBeingCreated) return;
    for (const auto& element : {face, top_body, bottom_body, shoulders, arms, legs}) {
        element->SetRandomTypeAndGetValue();
        element->SetRandomMaterialAndGetValue();
    }
    // The upper end is the number of options, so this relies on the integer Range leaving that end
    // out: with 3 options the picks are 0, 1 and 2.
    drivonFactionDD->SetValue(Random::Range(0, static_cast<int>(drivonFactionDD->Options().size())));
    Build(MakeDrivonData());
}

void DrivonBuilderToolCanvasManager::Build(DrivonData data) {
    // The old avatar leaves the stand at once, but `_generatedDrivonWrapper` keeps the previous
    // racer until CreateBot replaces it.
    DestroyGeneratedBot();
    CreateBot(std::make_shared<DrivonWrapper>(std::move(data)));
}

// The pointer is taken by value so that the coroutine's frame keeps the racer alive across its
// waits; Build does not wait for the result.
Task<> DrivonBuilderToolCanvasManager::CreateBot(std::shared_ptr<DrivonWrapper> drivon) {
    nameInput->SetText("");
    // Set before the first wait, so that a click arriving while the download runs already sees it.
    _botBeingCreated = true;
    drivon->botData->imageUri = "drivon-pim";

    co_await _drivonsAddressablesManager->DownloadDrivon(drivon);
    const BotData& stats = *drivon->botData;
    maxSpeedText->SetText(Format("MaxSpeed Score: {0} - MaxSpeed:{1}", stats.MaxSpeedScore, stats.MaxSpeed));
    accelerationText->SetText(Format("Acc Score: {0} - Acc:{1}", stats.AccelerationScore, stats.Acceleration));
    durabilityText->SetText(Format("Durability Score: {0} - Durability:{1}", stats.DurabilityScore, stats.Durability));
    willpowerText->SetText(Format("Willpower Score: {0} - Willpower:{1}", stats.WillpowerScore, stats.Willpower));

    Ref<Object> bot;
    try {
        bot = co_await DrivonsAddressablesManager::LoadDrivon(drivon);
    } catch (const ContentError& error) {
        // The racer still has its parts and stats, and can be saved; only its avatar is missing.
        Log::Warning("The racer builder could not assemble the avatar: {0}", error.what());
    }
    // Both are set before the early return, so a racer without an avatar can still be saved and
    // the next build can start.
    _generatedDrivonWrapper = drivon;
    _botBeingCreated = false;
    if (!bot) co_return;

    _generatedBot = bot;
    bot->SetParent(stand);
    // Reaches only the children present now; anything attached to the avatar later needs its layer
    // set separately.
    PutOnLayer(*bot, stand->layer);
    // Done after the parenting, so that position and scale are relative to the stand and the
    // avatar sits at its origin.
    bot->transform.localPosition = {};
    bot->transform.localScale = Vec3(RACER_SCALE);
    _botAnimator = bot->Get<Animator>();
    const auto parts = bot->Get<CustomDrivonDataContainer>();
    // `AnimatorController` is a callable that is handed the animator, so the container, the
    // animator and the callable must all be present.
    if (parts && _botAnimator && parts->AnimatorController) parts->AnimatorController(*_botAnimator);
    // Gives the new avatar the angle the slider already shows, without waiting for the slider to
    // move.
    RotateBot();
}

void DrivonBuilderToolCanvasManager::DestroyGeneratedBot() {
    if (_generatedBot) _generatedBot->Destroy();
    // Clearing the references makes a repeated call harmless. The wrapper is left alone, so the
    // racer's data outlives its avatar.
    _generatedBot = {};
    _botAnimator = {};
}

void DrivonBuilderToolCanvasManager::SaveCreatedDrivon() {
    // No build has finished yet, so there is nothing to save.
    if (!_generatedDrivonWrapper) return;
    const std::string& typed = nameInput->Text();
    _generatedDrivonWrapper->botData->name = typed.empty() ? DEFAULT_NAME : typed;
    const std::string json = WriteJson(_generatedDrivonWrapper->DrivonData());

    std::vector<std::string> saved = ReadSavedDrivons();
    // Compares the whole JSON text. An identical record is neither stored again nor added to the
    // player again, while a difference in any written field makes a new entry.
    if (std::ranges::find(saved, json) != saved.end()) return;
    saved.push_back(json);
    Preferences::SetString(PREFERENCE_SAVE_KEY, WriteJson(saved));
    Preferences::Save();
    AddToLocalPlayer(_generatedDrivonWrapper);
}

void DrivonBuilderToolCanvasManager::LoadSavedDrivons() {
    for (const std::string& json : ReadSavedDrivons()) {
        // The try sits inside the loop, so a malformed record is skipped and the ones after it are
        // still added.
        try {
            AddToLocalPlayer(std::make_shared<DrivonWrapper>(ReadJson<DrivonData>(json)));
        } catch (const JsonError& error) {
            Log::Warning("A saved racer is left out: {0}", error.what());
        }
    }
}

void DrivonBuilderToolCanvasManager::RemoveSavedBots() {
    // Removes just the stored list; racers already handed to the player are not touched here.
    Preferences::DeleteKey(PREFERENCE_SAVE_KEY);
    Preferences::Save();
}

void DrivonBuilderToolCanvasManager::RotateBot() {
    // Maps the slider to a turn about the vertical axis: a value of 0.25 gives 90 degrees and 1 a
    // full turn.
    if (_generatedBot) _generatedBot->transform.localRotation = Euler({0, slider->Value() * 360, 0});
}

void DrivonBuilderToolCanvasManager::GoToGameMenu() {
    if (_generatedBot) {
        DestroyGeneratedBot();
        _generatedDrivonWrapper = {};
        _botBeingCreated = false;
    }
    // Started by name in place of the menu, the tool leaves for the ordinary start: the menu, then the sign-in.
    if (!Scenes::IsLoaded(MenuLoader::MENU_SCENE)) {
        ServiceLocator::Get<MenuLoader>()->LoadMenuSceneInsteadOfToolScene();
        // The menu loader takes over from here, so the switch to home and the unload below run
        // only when the menu scene is already loaded.
        return;
    }
    SwitchToHome();
    Scenes::Unload(SCENE_NAME);
}

}  // namespace tandor
