#pragma once

#include "client/app/databases/template_database.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/ui/drawing/paint.h"

namespace tandor {

using UIMaterialDatabase = TemplateCollectionDatabase<ui::Material>;

/// The service that holds the materials between which card views switch.
class UIMaterialDatabaseManager : public Component {
public:
    /// An unknown id is logged as an error.
    std::optional<ui::Material> GetMaterial(std::string_view id) const { return _uiMaterialDatabase.GetItem(id); }

protected:
    void OnCreate() override;

private:
    UIMaterialDatabase _uiMaterialDatabase;
};

}  // namespace tandor
