#include "client/race_view/racers/bot_material_manager.h"

#include "client/app/service_locator.h"
#include "client/race_view/racers/bot_view.h"
#include "platform/engine/render/scene/mesh_renderer.h"

namespace tandor {
void BotMaterialManager::OnCreate() {
    ServiceLocator::Replace(*this);
}

void BotMaterialManager::SetBotMaterial(BotView& view, const MaterialPair& materials) {
    for (const auto& body : view.BotBody()) body->SetMaterial(materials.BodyMaterial);
    view.BotEyes()->SetMaterial(materials.EyeMaterial);
}

}  // namespace tandor
