#include <iostream>

#include "platform/engine/engine.h"
#include "tests/client/kit/gallery/gallery.h"

/// Shows a page in a real window, prints where its main button is, and ends with success when that is clicked.
int main() {
    using namespace tandor;

    Engine engine({.display = DisplayMode::Window, .title = "Tandor kit"});
    const Ref<ui::Canvas> canvas = Object::Create("Canvas")->Add<ui::Canvas>();
    const Ref<ui::Button> play = test::BuildCityPage(canvas);
    play->Clicked.Subscribe(canvas, [&] { engine.Quit(); });
    engine.Step();

    const Vec2 middle = play->GetBox().Bounds().Center();
    const Vec2 fromTopLeft = ui::Stage::ToPixels({middle.x, ui::Stage::Size().y - middle.y});
    std::cout << std::lround(fromTopLeft.x) << ' ' << std::lround(fromTopLeft.y) << std::endl;
    return engine.Run();
}
