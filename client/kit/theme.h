#pragma once

#include "platform/engine/text/text_style.h"
#include "platform/engine/ui/drawing/paint.h"

/// The game's look: a neon night circuit. Lengths are canvas units.
namespace tandor::theme {

inline constexpr Color Night = Color::Hex(0x0B0A22);  ///< Backgrounds, and text on a bright fill.
inline constexpr Color Panel = Color::Hex(0x181640);
inline constexpr Color Line = Color::Hex(0x37337A);
inline constexpr Color Text = Color::Hex(0xF3F2FF);
inline constexpr Color Muted = Color::Hex(0x9B98CC);
inline constexpr Color Cyan = Color::Hex(0x2DE2F5);    ///< The primary action, the local player, shields, defence.
inline constexpr Color Pink = Color::Hex(0xFF3D9A);    ///< The opponent, boost, pods.
inline constexpr Color Amber = Color::Hex(0xFFC53D);   ///< Energy, tokens, rewards, faction powers.
inline constexpr Color Green = Color::Hex(0x46E891);   ///< Health, pads, success.
inline constexpr Color Red = Color::Hex(0xFF5A5A);     ///< Danger, offence.
inline constexpr Color Violet = Color::Hex(0x9A6BFF);  ///< Remix cards.

/// The dark fill that goes with an accent colour.
constexpr Color Deep(Color accent) {
    const Color rich = accent * accent;
    return (rich * 0.25f + Color::Hex(0x0C0820)).WithAlpha(1);
}

inline constexpr float SmallGap = 8;
inline constexpr float Gap = 16;
inline constexpr float LargeGap = 32;
/// Between the screen's edge and what is on it.
inline constexpr float Margin = 48;
inline constexpr float Radius = 24;
inline constexpr float SmallRadius = 16;
inline constexpr float HeaderHeight = 112;
inline constexpr float TouchSize = 88;
inline constexpr float TransitionSeconds = 0.15f;

/// A text's font, size, colour and alignment. Vary one in place: `theme::Heading.In(theme::Amber).Centered()`.
///
/// A text that does not fit its box is set smaller, and then cut short.
struct TextLook {
    FontFace font;
    float size;
    Color color = Text;
    bool wraps = false;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;

    template <class Field>
    constexpr TextLook With(Field TextLook::* field, Field value) const {
        TextLook look = *this;
        look.*field = value;
        return look;
    }

    constexpr TextLook In(Color other) const { return With(&TextLook::color, other); }
    constexpr TextLook Sized(float other) const { return With(&TextLook::size, other); }
    constexpr TextLook Centered() const { return With(&TextLook::align, TextAlign::Center); }
    constexpr TextLook Right() const { return With(&TextLook::align, TextAlign::Right); }
    constexpr TextLook Top() const { return With(&TextLook::verticalAlign, TextVerticalAlign::Top); }
    constexpr TextLook Wrapped() const { return With(&TextLook::wraps, true); }
    constexpr TextLook OneLine() const { return With(&TextLook::wraps, false); }
};

inline constexpr TextLook Display{FontFace::BlackItalic, 96};
inline constexpr TextLook Title{FontFace::BlackItalic, 56};
inline constexpr TextLook Heading{FontFace::BlackItalic, 40};
inline constexpr TextLook Subheading{FontFace::BlackItalic, 28};
inline constexpr TextLook Strong{FontFace::Bold, 30};
inline constexpr TextLook Body{FontFace::Regular, 30, Text, true};
inline constexpr TextLook Caption{FontFace::Bold, 24, Muted};
inline constexpr TextLook Small{FontFace::Regular, 22, Muted, true};

/// Panels and dialogs.
inline constexpr ui::ShapeStyle Raised{.color = Panel, .radius = Radius, .border = {Line, 2}};
/// Fields, slots and rows inside a panel.
inline constexpr ui::ShapeStyle Sunken{.color = Night.WithAlpha(0.7f), .radius = SmallRadius, .border = {Line, 2}};
/// Panels over the city or the race.
inline constexpr ui::ShapeStyle Glass{.color = Night.WithAlpha(0.86f), .radius = Radius, .border = {Line, 2}};
/// The bands along the top and the bottom of a page.
inline constexpr ui::ShapeStyle Bar{.color = Night.WithAlpha(0.85f)};

/// Cards, and whatever else stands out in a colour.
constexpr ui::ShapeStyle Accented(Color accent) {
    return {.color = Deep(accent), .radius = SmallRadius, .border = {accent, 3}};
}

constexpr ui::ShapeStyle Glowing(Color accent) {
    return {.color = Deep(accent), .radius = Radius, .border = {accent, 3}, .glow = {accent.WithAlpha(0.7f), 24}};
}

/// A pill, or a disc when its box is square.
constexpr ui::ShapeStyle Round(Color fill, ui::Stroke border = {}) {
    return {.color = fill, .radius = ui::ROUND, .border = border};
}

/// How a button, chip or tab looks at rest, and when it is the selected one.
struct ButtonStyle {
    ui::ShapeStyle face;
    TextLook text = Heading;
    float height = 96;
    float minWidth = 240;
    float sidePadding = 40;
    std::optional<ui::ShapeStyle> selectedFace;
    Color selectedInk = Night;
};

constexpr ui::ShapeStyle Lit(Color top, Color bottom, Color glow) {
    return {.color = top, .radius = 20, .glow = {glow.WithAlpha(0.6f), 26}, .shade = bottom};
}

/// The one main action of a screen.
inline constexpr ButtonStyle Primary{Lit(Color::Hex(0x8AF5FF), Color::Hex(0x17B6E8), Cyan), Heading.In(Night)};
inline constexpr ButtonStyle Hero{Primary.face, Display.Sized(80).In(Night), 168, 480};
/// For buying and claiming.
inline constexpr ButtonStyle Reward{Lit(Color::Hex(0xFFE38A), Color::Hex(0xFFA51F), Amber), Heading.In(Night)};
inline constexpr ButtonStyle Secondary{{.color = Panel, .radius = 20, .border = {Line, 3}}};
inline constexpr ButtonStyle Danger{{.color = Deep(Red), .radius = 20, .border = {Red, 3}}};
inline constexpr ButtonStyle Pill{Round(Panel, {Line, 2}), Strong.Sized(26), 64, 160, 28, Round(Cyan)};
/// No face until the pointer is over it.
inline constexpr ButtonStyle Plain{{.color = CLEAR, .radius = 20},
                                   Strong.Sized(28),
                                   TouchSize,
                                   TouchSize,
                                   16,
                                   ui::ShapeStyle{.color = CLEAR, .radius = 20},
                                   Cyan};
/// A card or a row that is pressed as a whole.
inline constexpr ButtonStyle Tile{.face = Raised, .selectedFace = Glowing(Cyan), .selectedInk = Text};

}  // namespace tandor::theme
