/*
 * Swaps the materials on a racer's body and eyes, then fits them to the light of the track. The
 * meshes come from the avatar that the view wears, so an avatar must have been chosen before any
 * of this is called.
 */
#include "client/race_view/racers/bot_material_manager.h"

#include <algorithm>

#include "client/app/service_locator.h"
#include "client/race_view/racers/bot_view.h"
#include "platform/base/random.h"
#include "platform/engine/animation/particles/particle_system.h"
#include "platform/engine/render/scene/mesh_renderer.h"

namespace tandor {
namespace {

// Just these are copied from a lighting material; everything else about the body's material stays
// as it was picked.
constexpr std::string_view LIGHT_PROPERTIES[] = {
    "_KeyLightColor",       "_KeyLightDirectionAndDistance", "_KeyLightIntensity",  "_BackLightWorldPosition",
    "_BackLightColor",      "_BackLightDirection",           "_BackLightIntensity", "_BackLightFresnelAngle",
    "_BackLightFresnelSize"};

}  // namespace

void BotMaterialManager::OnCreate() {
    ServiceLocator::Replace(*this);
}

void BotMaterialManager::SetPlayerBotMaterial(std::string_view key, bool isPIM, BotView& view) const {
    if (isPIM) {
        const auto forTrack = GetLightMaterialFromKey(key, pimLightPerTrackMaterialDatabase);
        // An unknown key falls back to the default. The entry is used as a plain MaterialPair, so
        // its ShadowColor plays no part here.
        return SetBotMaterial(view, forTrack ? *forTrack : defaultPlayerPIMMaterials);
    }
    // With nothing to pick from, the default is worn without the key's lighting.
    if (multiplayerCBOTMaterials.empty()) return SetBotMaterial(view, defaultPlayerCBOTMaterials);

    SetBotMaterial(view, Random::Pick(multiplayerCBOTMaterials));
    if (const auto light = GetLightMaterialFromKey(key, lightMaterials)) {
        // Comes after the materials are set, since setting them again would replace the lit ones.
        // The eyes are left alone.
        for (const auto& body : view.BotBody()) SetBotMaterialLight(body->OwnMaterial(), light->BodyMaterial);
        SetShadowColor(view, light->ShadowColor);
    }
}

void BotMaterialManager::SetBotMaterial(BotView& view, const MaterialPair& materials) {
    for (const auto& body : view.BotBody()) body->SetMaterial(materials.BodyMaterial);
    view.BotEyes()->SetMaterial(materials.EyeMaterial);
}

std::optional<LightingMaterials> BotMaterialManager::GetLightMaterialFromKey(std::string_view key,
                                                                             const LightingMaterialDatabase& database) {
    const auto found = std::ranges::find(database, key, &LightingMaterials::Key);
    return found == database.end() ? std::nullopt : std::optional(*found);
}

void BotMaterialManager::SetBotMaterialLight(const gfx::Material& body, const gfx::Material& lighting) {
    for (const std::string_view name : LIGHT_PROPERTIES) {
        // A property that the lighting material lacks keeps the body's own value.
        if (const gfx::PropertyValue* value = lighting.Find(name)) body.Set(name, *value);
    }
}

void BotMaterialManager::SetShadowColor(BotView& view, Color color) {
    ParticleSystem& shadow = *view.Shadow();
    shadow.style.color = color;
    // Restarts the effect so that the shadow is drawn afresh in the new colour.
    shadow.Clear();
    shadow.Play();
}

}  // namespace tandor
