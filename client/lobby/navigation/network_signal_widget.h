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
    Ref<ui::Label> networkSignalText;
    std::vector<Ref<ui::Graphic>> networkSignalBars;

    /// From 0, no signal, to 6.
    void SetSignal(int quality) {
        constexpr std::array WORDS{"No signal", "Very bad", "Bad", "Regular", "Good!", "Very good!!", "Excellent!"};
        constexpr Color LIT{1, 0, 0, 1}, UNLIT{0.5f, 0.5f, 0.5f, 1};

        const std::size_t level = std::clamp<int>(quality, 0, WORDS.size() - 1);
        for (std::size_t bar = 0; bar < networkSignalBars.size(); ++bar)
            networkSignalBars[bar]->color = bar <= level ? LIT : UNLIT;
        networkSignalText->SetText(WORDS[level]);
    }
};

}  // namespace tandor
