#pragma once

#include <vector>

#include "client/kit/buttons.h"

namespace tandor {

/// Highlights the filter that is in force in the deck preview.
class DeckContentsPopupFilterColorChangeSystem : public Component {
public:
    /// That of all cards, and then one for each card type.
    std::vector<Ref<kit::ButtonFace>> faces;

    /// -1 stands for all cards.
    void FilterSelected(int cardType) {
        for (int i = 0; i < std::ssize(faces); ++i) faces[i]->selected = i == cardType + 1;
    }

protected:
    void OnEnable() override { FilterSelected(-1); }
};

}  // namespace tandor
