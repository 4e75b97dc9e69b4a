#pragma once

#include <string>

#include "client/content/balancing/drivon_attributes.h"
#include "client/kit/fields.h"

namespace tandor {

/// The choice of one body part in the racer builder: its trait and its material.
class EditorDrivonTest_PartUIElement : public Component {
public:
    Ref<kit::DropdownList> typeDD;
    Ref<kit::DropdownList> materialDD;

    std::string GetSelectedType() const { return typeDD->SelectedText(); }
    std::string GetSelectedMaterial() const { return materialDD->SelectedText(); }
    std::string SetRandomTypeAndGetValue();
    std::string SetRandomMaterialAndGetValue();

    /// Mutants and mechas have their own traits, and every other family only the street one; street racers have
    /// their own materials.
    void SetDropdownsByDrivonType(BotType family);
};

}  // namespace tandor
