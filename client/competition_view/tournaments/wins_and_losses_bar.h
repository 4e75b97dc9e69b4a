#pragma once

#include <vector>

#include "client/backend/records/arena_catalog.h"
#include "platform/engine/ui/node.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace tandor {

/// A tournament run as two rows of dots: the wins that complete it, and the losses that end it.
class WinsAndLosses_Bar : public ui::Widget {
public:
    /// Builds one dot, whose root has a graphic.
    Template dot;
    Ref<Object> winRoot, lossRoot;
    Color emptyResultDotColor, winResultDotColor, loseResultDotColor;

    /// Makes both rows anew. `losses` includes the races that were not finished.
    void Show(int wins, int losses, TournamentRuleData rules);

    void SetWinAndLossDots(int wins, int losses);
    void SetWinDotResults(int wins) { Light(_winDots, wins, winResultDotColor); }
    void SetLoseDotResults(int losses) { Light(_loseDots, losses, loseResultDotColor); }

    /// Recolours the dots that show, and those to come.
    void ChangeDotColors(Color emptyColor, Color winColor, Color loseColor);

private:
    using Dots = std::vector<Ref<ui::Graphic>>;

    void Rebuild(Dots& dots, Object& root, int count) const;
    void Light(const Dots& dots, int count, Color lit) const;

    Dots _winDots, _loseDots;
};

/// Both rows side by side, each under its caption.
ui::Node<WinsAndLosses_Bar> AddWinsAndLossesBar(ui::Parent parent, float dotSize = 32);

}  // namespace tandor
