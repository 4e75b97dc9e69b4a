/*
 * Builds the minimap panel and registers, for each shipped track, a template that draws the race
 * line as an SVG. Outline measures the line once, then turns a lap fraction into a point relative
 * to the panel's middle. The same Outline draws the picture and serves as the "Track" clip, so
 * positions taken from the clip lie on the drawn line.
 */
#include "client/app/service_locator.h"
#include "client/content/balancing/shipped_tracks.h"
#include "client/kit/kit.h"
#include "client/race_view/minimap/minimap.h"
#include "client/race_view/track/race_path.h"
#include "platform/base/text.h"

namespace tandor {
namespace {

constexpr Vec2 SIZE{264, 200};
/// Leaves room for the markers.
constexpr float BORDER = 24;
constexpr float SAMPLE_SPACING = 20;

/// The race line as seen from above, lying on its long side and fitted to the panel.
class Outline {
public:
    explicit Outline(const BezierPath& path) : _path(path) {
        // Starts inside out, so that the first pose sets both corners.
        Rect extent{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const Pose& pose : path.Poses(0, path.Length(), SAMPLE_SPACING)) {
            extent = {glm::min(extent.min, FromAbove(pose.position)), glm::max(extent.max, FromAbove(pose.position))};
        }
        // The borders leave 216 x 152. The smaller ratio fits both sides without distortion: an
        // outline of 432 x 200 gives 0.5 and 0.76, so 0.5 is used.
        const Vec2 scales = (SIZE - 2 * BORDER) / extent.Size();
        _scale = std::min(scales.x, scales.y);
        _middle = extent.Center();
    }

    Vec2 operator()(float lapFraction) const {
        return (FromAbove(_path.PointAt(lapFraction * _path.Length())) - _middle) * _scale;
    }

private:
    static Vec2 FromAbove(Vec3 point) { return {point.z, -point.x}; }

    BezierPath _path;
    Vec2 _middle;
    float _scale;
};

ui::Sprite Draw(const Outline& outline) {
    constexpr int POINTS = 120;
    // SVG counts from the top left with y downwards, so (10, 20) becomes 142,80.
    const auto inPicture = [](Vec2 point) { return Format("{0},{1} ", SIZE.x / 2 + point.x, SIZE.y / 2 - point.y); };

    std::string track;
    // Stops at 119/120 of the lap, as the polygon closes itself.
    for (float point = 0; point < POINTS; ++point) track += inPicture(outline(point / POINTS));
    // The start line: the direction of the first hundredth of the lap, turned by 90 degrees,
    // reaching 11 to either side.
    const Vec2 along = glm::normalize(outline(0.01f) - outline(0)), across = Vec2(-along.y, along.x) * 11.f;

    return ui::Sprite::FromSvg(Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
        <polygon points="{2}" fill="none" stroke="#9B98CC" stroke-width="7" stroke-linejoin="round"/>
        <polyline points="{3}{4}" fill="none" stroke="#F3F2FF" stroke-width="5"/></svg>)",
                                      SIZE.x, SIZE.y, track, inPicture(outline(0) - across),
                                      inPicture(outline(0) + across)));
}

void BuildAnimator(Object& layer) {
    const Outline outline(ServiceLocator::Get<RacePath>()->RaceLine());
    const auto animator = ui::Edit(layer).With<MinimapAnimator>();
    animator->clips = {{"Track", outline}};
    animator->image = kit::Picture(layer, Draw(outline)).Hidden();
    animator->avatarTransform = ui::AddBox(layer, "Carrier").Size(0);
}

}  // namespace

ui::Node<Minimap> AddMinimap(ui::Parent parent) {
    const auto minimap =
        kit::Surface(parent, theme::Glass).Size(SIZE.x, SIZE.y).Named("Minimap").PassThrough().With<Minimap>();
    minimap->minimapAvatarShakeStrength = 7;
    minimap->avatarsParent = ui::AddBox(minimap, "Racers").GetObject();
    minimap->avatarTemplate = BuildMinimapAvatar;
    minimap->userAvatar = minimap->avatarsParent->AddChild("User Avatar", BuildMinimapAvatar)->Get<MinimapAvatar>();
    for (const ShippedTrack& track : SHIPPED_TRACKS) {
        // One builder serves all tracks, because it reads the shape from the current RacePath when
        // it runs.
        minimap->minimapTemplates.push_back({std::string(track.id), BuildAnimator});
    }
    return minimap;
}

}  // namespace tandor
