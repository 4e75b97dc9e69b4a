#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "platform/engine/ui/widgets/graphic.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// Shows the quality of a connection as bars and as a word.
class NetworkSignalWidget : public Component {
public:
    static constexpr std::array<const char*, 7> QUALITY_TEXTS{"No signal", "Very bad",    "Bad",       "Regular",
                                                              "Good!",     "Very good!!", "Excellent!"};

    Ref<ui::Label> networkSignalText;
    std::vector<Ref<ui::Graphic>> networkSignalBars;

    /// From 0, no signal, to 6. The bars up to the quality's own are lit.
    void SetSignal(int quality) {
        constexpr Color LIT{1, 0, 0, 1}, UNLIT{0.5f, 0.5f, 0.5f, 1};

        const std::size_t level = std::clamp<int>(quality, 0, QUALITY_TEXTS.size() - 1);
        for (std::size_t bar = 0; bar < networkSignalBars.size(); ++bar)
            networkSignalBars[bar]->color = bar <= level ? LIT : UNLIT;
        networkSignalText->SetText(QUALITY_TEXTS[level]);
    }
};

}  // namespace tandor
