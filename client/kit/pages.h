#pragma once

#include "client/kit/buttons.h"

namespace tandor::kit {

enum class Scenery {
    Dusk,  ///< A calm gradient, for pages that are full of content.
    City,  ///< The night city, for pages with room to show it.
    None,  ///< Whatever lies behind, such as a 3D scene.
};

/// Fills its parent, and keeps the pointer from what lies behind. Nothing that it hides is drawn.
Node<ui::Graphic> Backdrop(Parent parent, Scenery scenery = Scenery::City);
/// Darkens and shields all that lies behind. Its `Clicked` is a tap outside whatever is built on it.
Node<ui::PointerArea> Dimmer(Parent parent);
/// A dimmer with a spinner and a text.
Node<ui::PointerArea> BusyOverlay(Parent parent, std::string text = "Loading...");

/// A band along the top or the bottom of the screen. It gives the row inside, which keeps to the safe area.
Node<ui::Box> Bar(Parent parent, ui::Edge edge = ui::Edge::Top, float height = theme::HeaderHeight);

/// A page's body, which is a column below the header, and the page's other parts.
struct PageBody : Node<ui::Box> {
    /// A row. What is added to it goes to the right end.
    Node<ui::Box> header;
    Node<ui::Label> title;
    /// Named "Back".
    Node<ui::Button> back;

    template <class Owner, class Handler>
    PageBody OnBack(Owner&& owner, Handler handler) const {
        back.OnClick(owner, std::move(handler));
        return *this;
    }
};

PageBody Page(Parent parent, std::string title, Scenery scenery = Scenery::Dusk);

/// A dialog's panel, which is a column that grows with its content, and the dialog's other parts.
struct DialogBody : Node<ui::Shape> {
    Node<ui::PointerArea> dimmer;
    /// Hidden if the dialog was made without one.
    Node<ui::Label> title;
    /// Named "Close", and hidden until `OnClose`.
    Node<ui::Button> close;

    template <class Owner, class Handler>
    DialogBody OnClose(Owner&& owner, Handler handler) const {
        close.OnClick(owner, std::move(handler))->SetActive(true);
        return *this;
    }
};

/// Give it a `Height` if it holds a list.
DialogBody Dialog(Parent parent, std::string title, float width = 880);

}  // namespace tandor::kit
