/*
 * Fills the trait and material dropdowns of one body part and picks from them at random. The
 * random picks draw from whatever lists are current, so the family has to be set before them.
 */
#include "client/devtools/tools/editor_drivon_test_part_ui_element.h"

#include "client/content/racers/drivon_constants.h"
#include "platform/base/random.h"
#include "platform/base/text.h"

namespace tandor {
namespace {

template <class List>
std::vector<std::string> Texts(const List& list) {
    return {list.begin(), list.end()};
}

std::string SelectRandom(kit::DropdownList& dropdown) {
    // With no options there is no valid index to select, so the dropdown is left as it is and the
    // result is empty.
    if (dropdown.Options().empty()) return {};
    dropdown.SetValue(Random::Range(0, static_cast<int>(dropdown.Options().size())));
    return dropdown.SelectedText();
}

}  // namespace

std::string EditorDrivonTest_PartUIElement::SetRandomTypeAndGetValue() {
    return SelectRandom(*typeDD);
}

std::string EditorDrivonTest_PartUIElement::SetRandomMaterialAndGetValue() {
    return SelectRandom(*materialDD);
}

void EditorDrivonTest_PartUIElement::SetDropdownsByDrivonType(BotType family) {
    using C = DrivonConstants;
    switch (family) {
        case BotType::Mutant: typeDD->SetOptions(Texts(C::BOT_TYPES_MUTANT)); break;
        case BotType::Mecha: typeDD->SetOptions(Texts(C::BOT_TYPES_MECHA)); break;
        default: typeDD->SetOptions(Texts(C::BOT_TYPES_STREET)); break;
    }
    // Materials split differently from traits: a family that reached the default case above
    // without being Street gets street traits but the common materials.
    materialDD->SetOptions(family == BotType::Street ? Texts(C::BOT_STREET_MATERIALS) : Texts(C::BOT_MATERIALS));
}

}  // namespace tandor
