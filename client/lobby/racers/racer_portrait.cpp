/*
 * Makes a still of a racer by posing its model before a private camera, drawing one frame into a
 * texture and destroying the model. Show and ShowDefault differ in where the model comes from and
 * meet in Draw. Each takes a number from Clear, and after every wait that number is compared with
 * `_request`, so only the newest request may show its still. The studio is made on first use and
 * kept for later stills.
 */
#include "client/lobby/racers/racer_portrait.h"

#include "client/content/avatars/custom_drivon_data_container.h"
#include "client/content/avatars/drivons_addressables_manager.h"
#include "client/content/racers/bot_data.h"
#include "client/content/racers/drivon_wrapper.h"
#include "client/race_view/racers/bot_view.h"
#include "client/race_view/racers/looks/racer_looks.h"
#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/content/content.h"

namespace tandor {
namespace {

constexpr int PICTURE_WIDTH = 480, PICTURE_HEIGHT = 512;

/// Studios stand apart, so that no camera sees another's racer.
RunLocal<int> studiosMade;

// The camera picks by layer object by object, so the children need the layer as well as the root.
void PutOnLayer(Object& object, int layer) {
    object.layer = layer;
    for (const Ref<Object>& child : object.Children()) PutOnLayer(*child, layer);
}

}  // namespace

Task<> RacerPortrait::Show(std::shared_ptr<DrivonWrapper> racer) {
    // Turns null if the portrait is destroyed during a wait. It must be tested before any member
    // is read.
    const Ref<RacerPortrait> self = this;
    const int request = Clear();

    const auto manager = std::make_shared<DrivonsAddressablesManager>();
    if (!racer->isDrivonDownloaded) co_await manager->DownloadDrivon(racer);
    // A download that failed leaves the flag false, and the still simply stays hidden.
    if (!self || request != _request || !racer->isDrivonDownloaded) co_return;

    Ref<Object> model;
    try {
        model = co_await manager->LoadDrivon(racer);
    } catch (const ContentError& error) {
        // The card keeps its picture.
        Log::Warning("A racer's portrait could not be built: {0}", error.what());
    }
    // The still needs the parts no longer than the model does.
    racer->assetsOpHandles.clear();
    if (!model) co_return;
    // Nothing else owns the model yet, so an outdated request has to destroy it here.
    if (!self || request != _request) co_return model->Destroy();

    const auto parts = model->Get<CustomDrivonDataContainer>();
    const auto animator = model->Get<Animator>();
    if (parts && animator && parts->AnimatorController) parts->AnimatorController(*animator);
    co_await Draw(model, request);
}

Task<> RacerPortrait::ShowDefault() {
    const int request = Clear();
    // The model is made as a child of the studio, which therefore has to exist before Draw.
    EnsureStudio();
    const Ref<Object> model = _studio->AddChild(BotData::DEFAULT_BOT_ID);
    BuildAvatarModel(*model, BotView::AVATAR_PIM, PLAYER_ACCENT);
    return Draw(model, request);
}

int RacerPortrait::Clear() {
    GetObject().SetActive(false);
    return ++_request;
}

void RacerPortrait::OnDestroy() {
    // The studio is an object of its own outside the portrait's hierarchy and would otherwise
    // remain.
    if (_studio) _studio->Destroy();
}

void RacerPortrait::EnsureStudio() {
    if (_studio) return;
    _studio = Object::Create("RacerStudio");
    _studio->layer = STUDIO_LAYER;
    // The first studio stands at x = 1000, the second at 2000, all far below the origin.
    _studio->transform.localPosition = {1000.f * static_cast<float>(++*studiosMade), -2000, 0};

    const Ref<Object> eye = _studio->AddChild("Camera");
    eye->transform.localPosition = {0, 3.8f, 10.f};
    eye->transform.localRotation = Euler({3, 180, 0});
    _camera = eye->Add<gfx::Camera>();
    _camera->fieldOfView = 37;
    _camera->layers = gfx::LayerBit(STUDIO_LAYER);
    _camera->background = CLEAR;
    _camera->target = gfx::Texture(PICTURE_WIDTH, PICTURE_HEIGHT);
    // Kept off so that it does not draw every frame. Draw asks for single pictures.
    _camera->SetEnabled(false);
}

// Takes over the model and destroys it once the picture is drawn, or without drawing if a newer
// request has come in.
Task<> RacerPortrait::Draw(Ref<Object> model, int request) {
    const Ref<RacerPortrait> self = this;
    EnsureStudio();
    model->SetParent(_studio);
    PutOnLayer(*model, STUDIO_LAYER);
    model->transform.localPosition = {};
    model->transform.localScale = Vec3(RACER_SCALE);
    // Facing the camera, turned a little towards the light.
    model->transform.localRotation = Euler({0, -25, 0});

    // A frame lets the animator take its pose.
    co_await NextFrame();
    // If the portrait has gone, OnDestroy has already removed the studio that holds the model.
    if (!self || !model) co_return;
    if (request == _request) {
        _camera->DrawOnce();
        image->sprite = ui::Sprite::FromTexture(_camera->target);
        GetObject().SetActive(true);
    }
    model->Destroy();
}

}  // namespace tandor
