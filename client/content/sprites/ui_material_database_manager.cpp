#include "client/content/sprites/ui_material_database_manager.h"

#include "client/app/service_locator.h"
#include "platform/engine/objects/object.h"
#include "simulation/model/enums.h"

namespace tandor {
namespace {

/// Every UI material can be masked, so the backgrounds of all card types use the plain one.
ItemCollectionData<ui::Material> CardBackgrounds() {
    ItemCollectionData<ui::Material> backgrounds{"CardBackgrounds"};
    for (const auto& type : Enumerators<sim::ECardTypes>())
        backgrounds.item.push_back({Format("maskable-{0}", type.name)});
    return backgrounds;
}

}  // namespace

void UIMaterialDatabaseManager::OnCreate() {
    if (ServiceLocator::IsRegistered(*this)) return GetObject().Destroy();

    _uiMaterialDatabase.collection = {CardBackgrounds()};
    GetObject().MakePersistent();
    ServiceLocator::Register<UIMaterialDatabaseManager>(*this);
}

}  // namespace tandor
