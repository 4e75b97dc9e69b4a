/*
 * Makes a label whose text can show the token's icon.
 */
#include "client/screens/widgets/token_text.h"

#include "client/kit/kit.h"
#include "platform/engine/text/sprite_sheets.h"

namespace tandor {

ui::Node<ui::Label> TokenText(ui::Parent parent, const theme::TextLook& look) {
    constexpr const char* TOKEN = "UI_TEX_GLIMS";
    // The lookup comes first so that further labels do not add the sheet again.
    if (!FindSprite(TOKEN, std::size_t{0})) AddSprites(TOKEN, {{.name = TOKEN, .icon = "coin"}});

    const auto label = kit::Text(parent, look);
    label->style.spriteSheet = TOKEN;
    return label;
}

}  // namespace tandor
