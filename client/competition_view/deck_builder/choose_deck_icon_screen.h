#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/kit/buttons.h"
#include "client/screens/buttons/basic_button.h"
#include "client/screens/ui_screen.h"
#include "platform/engine/ui/widgets/image.h"

namespace tandor {

/// The icons on offer, the present one, and who hears of the choice.
struct ChooseDeckIconScreenContext {
    std::string SelectedId;
    std::vector<std::string> IconIds;
    Callback<std::string> OnSelected;
};

/// One icon that a deck can wear.
class BasicDeckIconButton : public BasicButton {
public:
    Ref<kit::ButtonFace> face;
    Ref<ui::Image> deckIconImage;
    Ref<ui::Graphic> deckIconBackground;
    std::string IconId;

    void SetData(std::string iconId, bool selected, Callback<std::string> onClick);
    void OnIconSelected() { _onClick(IconId); }

private:
    Callback<std::string> _onClick;
};

/// Where the player picks the icon of a custom deck.
class ChooseDeckIconScreen : public UIScreen<ChooseDeckIconScreenContext> {
public:
    /// Builds one `BasicDeckIconButton`.
    Template deckIconTemplate;
    Ref<Object> deckIcons;

protected:
    Task<> Initialize(std::shared_ptr<ChooseDeckIconScreenContext> context) override;

private:
    void OnIconSelected(std::string newIconId);

    Callback<std::string> _onSelected;
};

void BuildLayout(ChooseDeckIconScreen& screen);

}  // namespace tandor
