#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/engine/text/rich_text.h"
#include "platform/engine/text/text_layout.h"

using namespace tandor;

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

/// The first three bytes choose the style and the box; the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const TextStyle style{.wrap = data[0] % 2 == 0, .overflow = static_cast<TextOverflow>(data[0] % 3)};
    const Vec2 box{static_cast<float>(data[1]), static_cast<float>(data[2])};
    const std::string_view text(reinterpret_cast<const char*>(data) + 3, size - 3);

    const TextLayout layout = LayOutText(text, style, box);
    Require(std::isfinite(layout.size.x) && std::isfinite(layout.size.y));
    Require(layout.CaretAt(text.size()).offset == text.size());

    const std::string plain = PlainText(text);
    Require(PlainText(EscapeRichText(plain)) == plain);
    return 0;
}
