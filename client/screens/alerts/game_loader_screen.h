#pragma once

#include <string>
#include <vector>

#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// One hint of the loading view.
struct TextCarousel {
    std::string title;
    std::string subtitle;
};

/// Shows the loading view's hints in turn.
class GameLoaderScreen : public Component {
public:
    std::vector<TextCarousel> textCarousels;
    Ref<ui::Label> title, subtitle;

protected:
    void OnEnable() override { StartRoutine(ShowInTurn()); }

private:
    Routine ShowInTurn();
};

}  // namespace tandor
