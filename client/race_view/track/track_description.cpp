/*
 * Reads the text of a track into a TrackDescription. A first pass gathers the anchors into the
 * path, because nearly everything else is placed along it; a second pass hands each other
 * statement to the Reader method for its command. Those methods share the track under construction
 * and the Land that finds plots, so the order of statements matters: ground height and sun must be
 * set before the scatter and towers that use them. Errors surface as ModelError, and Load puts the
 * file name in front.
 */
#include "client/race_view/track/track_description.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "client/content/balancing/shipped_tracks.h"
#include "client/race_view/track/land.h"
#include "client/race_view/track/race_path.h"
#include "platform/engine/content/asset_files.h"
#include "platform/engine/render/model/model_description.h"
#include "platform/engine/render/model/model_line.h"

namespace tandor {
namespace {

using gfx::ModelLine;

// Limits one statement, not the whole track, and is itself still allowed.
constexpr float MOST_COPIES = 1000;

BezierPath ReadPath(const std::vector<ModelLine>& lines) {
    std::vector<BezierPath::Anchor> anchors;
    // Anchors are picked out wherever they stand, so they may follow statements that need the
    // path.
    for (const ModelLine& line : lines) {
        if (line.Command() != "anchor") continue;
        line.Allow({"bank"});
        anchors.push_back({line.Triple("anchor"), line.Number("bank", 0)});
    }
    try {
        return BezierPath(std::move(anchors));
    } catch (const std::invalid_argument& error) {
        // Changes the path's own error into the type that Load catches, so that this one gets the
        // file name too.
        throw gfx::ModelError(error.what());
    }
}

/// "City/Arch" is tracks/city/arch.model.
TrackDescription::Prop PropOf(const ModelLine& line) {
    std::string name = line.Word(line.Command());
    // The letter is taken as unsigned because tolower is undefined for negative values other than
    // EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return {.model = "tracks/" + name + ".model", .accent = line.Has("accent") ? line.Tint("accent") : WHITE};
}

int Copies(const ModelLine& line, float count) {
    // Written as a negated range so that NaN fails too. A row with "every" at 0 divides by zero
    // and gives infinity or NaN, and both are refused here before the cast, which would be
    // undefined for them.
    if (!(count >= 0 && count <= MOST_COPIES)) line.Fail("this makes an unusable number of copies");
    return static_cast<int>(count);
}

/// Carries out the statements of one track, in their order.
class Reader {
public:
    explicit Reader(BezierPath path) : _track{.path = std::move(path)}, _land(_track.path) {}

    // Callable only on a temporary, since it moves the finished track out and leaves the reader
    // spent.
    TrackDescription Read(const std::vector<ModelLine>& lines) && {
        static const std::map<std::string, void (Reader::*)(const ModelLine&)> COMMANDS{
            {"sky", &Reader::Sky},         {"sun", &Reader::Sun},       {"ground", &Reader::Ground},
            {"fog", &Reader::Fog},         {"road", &Reader::Road},     {"pad", &Reader::Pad},
            {"zone", &Reader::Zone},       {"row", &Reader::Row},       {"place", &Reader::Place},
            {"scatter", &Reader::Scatter}, {"towers", &Reader::Towers}, {"shot", &Reader::Shot}};

        // Without a sun statement the radius stays zero, whatever gfx::Sky starts with.
        _track.sky.sunRadius = 0;
        for (const ModelLine& line : lines) {
            if (line.Command() == "anchor") continue;
            const auto command = COMMANDS.find(line.Command());
            // Fail must not return, because the next line uses the iterator.
            if (command == COMMANDS.end()) line.Fail("'" + line.Command() + "' is not a command");
            (this->*command->second)(line);
        }
        return std::move(_track);
    }

private:
    // The reverse of the pads' baking: half of LAP_UNITS gives half the length of the path.
    float Distance(float trackUnits) const { return trackUnits / RacePath::LAP_UNITS * _track.path.Length(); }

    void Sky(const ModelLine& line) {
        line.Allow({"zenith", "middle", "horizon", "rim"});
        _track.rim = line.Tint("rim");
        _track.sky.zenith = line.Tint("zenith");
        _track.sky.middle = line.Tint("middle");
        _track.sky.horizon = line.Tint("horizon");
    }

    void Sun(const ModelLine& line) {
        line.Allow({"bearing", "elevation", "top", "bottom", "glow"});
        _track.sky.sunRadius = line.Number("sun");
        _track.sky.sunBearing = line.Number("bearing");
        _track.sky.sunElevation = line.Number("elevation");
        _track.sky.sunTop = line.Tint("top");
        _track.sky.sunBottom = line.Tint("bottom");
        _track.sky.sunGlow = line.Tint("glow");
    }

    void Ground(const ModelLine& line) {
        line.Allow({"height", "lines", "spacing"});
        _track.ground = {line.Number("height"), line.Number("spacing"), line.Tint("ground"), line.Tint("lines")};
    }

    void Fog(const ModelLine& line) {
        line.Allow({"from", "to"});
        _track.fog = {line.Tint("fog"), line.Number("from"), line.Number("to")};
    }

    void Road(const ModelLine& line) {
        line.Allow({"lines", "left", "right"});
        _track.road = {line.Tint("road"), line.Tint("lines"), line.Tint("left"), line.Tint("right")};
    }

    // Baking rounds down, so a pad's ends lie in the middle of their track units.
    void Pad(const ModelLine& line) {
        line.Allow({"lane", "from", "to", "bonus"});
        const float lane = line.Number("lane"), from = line.Number("from"), to = line.Number("to");
        // Compared before the cast, so a lane of 1.5 is refused rather than cut to 1.
        if (lane != 0 && lane != 1 && lane != 2) line.Fail("the lanes are 0, 1 and 2");
        if (from < 0 || to <= from || to >= RacePath::LAP_UNITS) line.Fail("a pad runs forwards, within one lap");
        // A pad from 10 to 20 is stored at 10.5 and 20.5, which bake back to 10 and 20 even if the
        // projection onto the path is slightly off.
        _track.pads.push_back(
            {static_cast<int>(lane), Distance(from + 0.5f), Distance(to + 0.5f), line.Number("bonus")});
    }

    void Zone(const ModelLine& line) {
        line.Allow({"fog", "lines"});
        _track.zones.push_back({Distance(line.Number("zone")), line.Tint("fog"), line.Tint("lines")});
    }

    void Row(const ModelLine& line) {
        line.Allow({"from", "to", "every", "offset", "turn", "mirror", "upright", "scale", "accent"});
        TrackDescription::Prop prop = PropOf(line);
        prop.scale = line.Number("scale", 1);

        const float from = line.Number("from"), every = line.Number("every", 1), turn = line.Number("turn", 0);
        const Vec3 offset = line.Triple("offset", Vec3(0));
        // Both ends count: from 0 to 10 every 4 gives 3.5, so 3 copies, at 0, 4 and 8. Without
        // "to" the difference is zero and one copy remains.
        const int copies = Copies(line, (line.Number("to", from) - from) / every + 1);
        for (int copy = 0; copy < copies; ++copy) {
            const Pose road = _track.path.PoseAt(Distance(from + copy * every));
            // Upright flattens the road's direction, so the model does not lean with a bank or a
            // climb. Its position still uses the full road pose and follows the bank.
            const Quat heading =
                line.Has("upright") ? LookRotation(road.rotation * FORWARD * Vec3(1, 0, 1)) : road.rotation;

            prop.pose = {road * offset, heading * AngleAxis(turn, UP)};
            _track.props.push_back(prop);
            if (!line.Has("mirror")) continue;
            // Besides the offset, the model's sideways axis is mirrored: a turn of 30 becomes 150,
            // so the side that faces the road on one edge faces it on the other.
            prop.pose = {road * (offset * Vec3(-1, 1, 1)), heading * AngleAxis(180 - turn, UP)};
            _track.props.push_back(prop);
        }
    }

    void Place(const ModelLine& line) {
        line.Allow({"at", "turn", "scale", "radius", "accent"});
        TrackDescription::Prop prop = PropOf(line);
        prop.scale = line.Number("scale", 1);
        prop.pose = {line.Triple("at"), AngleAxis(line.Number("turn", 0), UP)};
        // The radius is meant for the model at scale 1: a radius of 4 at scale 2 claims 8.
        _land.Claim(prop.pose.position, line.Number("radius", 0) * prop.scale);
        _track.props.push_back(prop);
    }

    void Scatter(const ModelLine& line) {
        line.Allow({"count", "distance", "scale", "radius", "height", "accent"});
        TrackDescription::Prop prop = PropOf(line);
        for (int copy = Copies(line, line.Number("count")); copy > 0; --copy) {
            // Drawn before the plot is sought, because a larger copy needs a larger radius.
            prop.scale = _land.Draw(line.Pair("scale", Vec2(1)));
            const auto plot = _land.FindPlot(line.Pair("distance"), line.Number("radius") * prop.scale);
            // A copy without a plot is dropped, so the count is an upper limit and not a promise.
            if (!plot) continue;

            const float height = _track.ground.height + _land.Draw(line.Pair("height", Vec2(0)));
            prop.pose = {*plot + UP * height, AngleAxis(_land.Draw({0, 360}), UP)};
            _track.props.push_back(prop);
        }
    }

    void Towers(const ModelLine& line) {
        line.Allow({"distance", "width", "height", "storey", "wall"});
        for (int copy = Copies(line, line.Number("towers")); copy > 0; --copy) {
            const Vec2 widths = line.Pair("width");
            // Braces fix the order of the draws as width, height, depth. With parentheses the
            // compiler could choose it, and the same text could give another city.
            Vec3 size{_land.Draw(widths), _land.Draw(line.Pair("height")), _land.Draw(widths)};
            // A little more than half the longer side: a tower of 20 by 30 asks for a radius of
            // 18.
            const auto plot = _land.FindPlot(line.Pair("distance"), std::max(size.x, size.z) * 0.6f);
            if (!plot) continue;

            size.y *= HeightShareAt(*plot);
            // A storey of at least 1 matters to the scenery, which divides the walls by it to
            // count windows.
            _track.towers.push_back(
                {{*plot + UP * _track.ground.height}, size, std::max(line.Number("storey"), 1.f), line.Tint("wall")});
        }
    }

    /// Towers stay low where they would hide the sun from the start line.
    float HeightShareAt(Vec3 plot) const {
        const Vec3 away = plot - _track.path.PointAt(0);
        // The remainder takes the short way round: a tower at 10 degrees and a sun at 350 differ
        // by 20, not by -340.
        const float offSun = std::remainder(Degrees(std::atan2(away.x, away.z)) - _track.sky.sunBearing, 360.f);
        // With a sun radius of 10, a tower 10 degrees off the sun keeps a quarter of its height,
        // one at 20 keeps 0.625 and one at 30 keeps it all.
        return Lerp(0.25f, 1.f, InverseLerp(_track.sky.sunRadius, 3 * _track.sky.sunRadius, std::abs(offSun)));
    }

    void Shot(const ModelLine& line) {
        line.Allow({"from", "to", "eye", "look"});
        const std::vector<Vec3> eye = line.Points("eye", 3, 1), look = line.Points("look", 3, 1);
        // If a list holds a single point, front and back are the same one and the offset stays
        // still during the shot.
        _track.shots.push_back({line.Number("shot"),
                                Distance(line.Number("from")),
                                Distance(line.Number("to")),
                                {eye.front(), eye.back()},
                                {look.front(), look.back()}});
    }

    // Must stay declared before _land, which is built from the path in it; members are initialized
    // in the order of declaration.
    TrackDescription _track;
    Land _land;
};

}  // namespace

TrackDescription TrackDescription::Parse(std::string_view text) {
    const std::vector<ModelLine> lines = ModelLine::Split(text);
    return Reader(ReadPath(lines)).Read(lines);
}

TrackDescription TrackDescription::Load(const ShippedTrack& track) {
    const std::string file = "tracks/" + std::string(track.folder) + "/layout.track";
    try {
        return Parse(AssetFiles::Read(file));
    } catch (const gfx::ModelError& error) {
        throw gfx::ModelError(file + ": " + error.what());
    }
}

}  // namespace tandor
