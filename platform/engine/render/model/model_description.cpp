/*
 * Carries out the statements of a model's text and yields its skeleton, its meshes and its reach.
 * ModelLine splits the text into a tree of statements, and Reader walks that tree in order,
 * passing down a Scope that says which bone it stands on and whether that side is mirrored. Shapes
 * are gathered in one MeshBuilder for each piece, and these become meshes only after the last
 * statement. Paints and added pieces must therefore come before the shapes that name them, while a
 * piece's shading may still change later.
 */
#include "platform/engine/render/model/model_description.h"

#include <algorithm>
#include <map>

#include "platform/engine/render/mesh/mesh_builder.h"
#include "platform/engine/render/model/model_line.h"

namespace tandor::gfx {
namespace {

constexpr float MOST_SIDES = 128;

int Sides(const ModelLine& line, float usual) {
    // The fraction is cut off after clamping, so 6.9 gives 6 sides and 2 gives 3.
    return static_cast<int>(std::clamp(line.Number("sides", usual), 3.f, MOST_SIDES));
}

std::vector<Vec2> Outline(const ModelLine& line) {
    const std::vector<Vec3> points = line.Points("points", 2, 3);
    return {points.begin(), points.end()};
}

/// A command that adds a shape, and the piece that it goes in unless it names one.
struct Shape {
    std::string_view command;
    std::string_view piece;
    void (*add)(MeshBuilder& mesh, const ModelLine& line);
};

constexpr Shape SHAPES[] = {
    {"box", "Body",
     [](MeshBuilder& mesh, const ModelLine& line) {
         mesh.Box(line.Triple("box"), line.Number("bevel", 0), line.Pair("taper", Vec2(1)));
     }},
    {"prism", "Body",
     [](MeshBuilder& mesh, const ModelLine& line) {
         mesh.Prism(Outline(line), line.Number("prism"), line.Number("bevel", 0));
     }},
    {"cylinder", "Body",
     [](MeshBuilder& mesh, const ModelLine& line) {
         const Vec2 size = line.Pair("cylinder");
         mesh.Cylinder(size.x, size.y, line.Number("bevel", 0), line.Number("taper", 1), Sides(line, 16));
     }},
    {"sphere", "Body",
     [](MeshBuilder& mesh, const ModelLine& line) { mesh.Sphere(line.Number("sphere"), Sides(line, 12)); }},
    {"ring", "Body",
     [](MeshBuilder& mesh, const ModelLine& line) {
         mesh.Ring(line.Pair("ring").x, line.Pair("ring").y, Sides(line, 20));
     }},
    {"quad", "Body", [](MeshBuilder& mesh, const ModelLine& line) { mesh.Quad(line.Pair("quad")); }},
    {"beam", "Halo",
     [](MeshBuilder& mesh, const ModelLine& line) { mesh.Beam(line.Points("points", 3, 2), line.Number("beam")); }},
    {"flare", "Halo", [](MeshBuilder& mesh, const ModelLine& line) { mesh.Flare(line.Number("flare")); }},
};

const Shading& ShadingNamed(const ModelLine& line, std::string_view name) {
    using namespace shadings;
    // The table holds functions, so only the shading that is asked for gets fetched.
    constexpr std::pair<std::string_view, const Shading& (*)()> SHADINGS[] = {
        {"Lit", Lit},   {"Unlit", Unlit},   {"Textured", Textured}, {"Additive", Additive},
        {"Halo", Halo}, {"Bubble", Bubble}, {"Spot", Spot}};
    for (const auto& [known, shading] : SHADINGS) {
        if (known == name) return shading();
    }
    line.Fail("there is no shading '" + std::string(name) + "'");
}

Pose PoseOf(const ModelLine& line) {
    return {line.Triple("at", Vec3(0)), Euler(line.Triple("turn", Vec3(0)))};
}

// Reflects in the plane x = 0. A position (2, 1, 0) becomes (-2, 1, 0), a turn about x stays as it
// is, and turns about y or z change direction.
Pose Mirror(const Pose& pose) {
    return {pose.position * Vec3(-1, 1, 1), Quat(pose.rotation.w, pose.rotation.x, -pose.rotation.y, -pose.rotation.z)};
}

/// Carries out the statements of one model.
class Reader {
public:
    ModelDescription Read(std::string_view text) {
        // Node 0, the root, has to exist before any statement, since shapes outside all nodes ride
        // on bone 0.
        _model.nodes.push_back({});
        ReadAll(ModelLine::Split(text), {});
        for (auto& [name, shading, mesh] : _pieces) {
            // Body and Halo are there from the start even if unused, so pieces without shapes are
            // dropped here.
            if (!mesh.Empty()) _model.pieces.push_back({name, Material(*shading), mesh.Build()});
        }
        // Needs the finished meshes, so it comes after the builders have handed them over.
        MeasureReach();
        return std::move(_model);
    }

private:
    /// Where in the skeleton a statement stands.
    struct Scope {
        int bone = 0;
        bool mirrored = false;
        // Added to the name of each node in this scope, so that the two copies of a mirrored
        // branch have different names.
        std::string suffix;
    };

    struct OpenPiece {
        std::string name;
        const Shading* shading;
        MeshBuilder mesh;
    };

    void ReadAll(const std::vector<ModelLine>& lines, const Scope& scope) {
        for (const ModelLine& line : lines) {
            if (line.Command() == "paint") {
                ReadPaint(line);
            } else if (line.Command() == "piece") {
                ReadPiece(line);
            } else if (line.Command() != "node") {
                ReadShape(line, scope);
            } else if (line.Has("mirror")) {
                // Reads the whole branch twice, once for each side. The letter tells whether a
                // copy is mirrored: R is not, L is. A mirrored "Arm" gives ArmR and ArmL, and a
                // mirrored "Finger" below it gives FingerRR, FingerRL, FingerLL and FingerLR.
                ReadNode(line, {scope.bone, scope.mirrored, scope.suffix + (scope.mirrored ? "L" : "R")});
                ReadNode(line, {scope.bone, !scope.mirrored, scope.suffix + (scope.mirrored ? "R" : "L")});
            } else {
                ReadNode(line, scope);
            }
        }
    }

    void ReadPaint(const ModelLine& line) {
        line.Allow({"top", "glow", "accent"});
        const auto& words = line.Words("paint", 2);
        Paint paint{.color = line.HexColor(words[1]), .glow = line.Number("glow", 0), .accent = line.Has("accent")};
        if (line.Has("top")) paint.top = line.Tint("top");
        // Giving a name again replaces the paint for the shapes that follow. Names are shared by
        // the whole model, even when the statement stands below a node.
        _paints[words[0]] = paint;
    }

    void ReadPiece(const ModelLine& line) {
        line.Allow({});
        const auto& words = line.Words("piece", 2);
        // A known name keeps its shapes and only changes its shading, which is how Body and Halo
        // can be given another one.
        auto piece = std::ranges::find(_pieces, words[0], &OpenPiece::name);
        if (piece == _pieces.end()) piece = _pieces.insert(piece, {words[0]});
        piece->shading = &ShadingNamed(line, words[1]);
    }

    // The scope is taken by value because it is changed for the children, while the caller goes on
    // with its own.
    void ReadNode(const ModelLine& line, Scope scope) {
        line.Allow({"at", "turn", "mirror"});
        // The root counts towards the limit.
        if (_model.nodes.size() == Mesh::MAX_BONES) line.Fail("there are too many nodes");
        _model.nodes.push_back(
            {line.Word("node") + scope.suffix, scope.bone, scope.mirrored ? Mirror(PoseOf(line)) : PoseOf(line)});
        // Only now, since the new node needed the old value as its parent. Children are read after
        // it was added, so a parent's index is always the lower one.
        scope.bone = static_cast<int>(_model.nodes.size()) - 1;
        ReadAll(line.Children(), scope);
    }

    void ReadShape(const ModelLine& line, const Scope& scope) {
        const Shape* shape = std::ranges::find(SHAPES, line.Command(), &Shape::command);
        if (shape == std::end(SHAPES)) line.Fail("'" + line.Command() + "' is not a command");
        line.Allow({"at", "turn", "scale", "mirror", "paint", "in", "bevel", "taper", "sides", "points"});

        MeshBuilder& mesh = PieceNamed(line, line.Has("in") ? line.Word("in") : std::string(shape->piece));
        // The builder is shared by all shapes of the piece, so each setting is written anew,
        // defaults included. Otherwise the previous shape's would carry over.
        mesh.paint = line.Has("paint") ? PaintNamed(line, line.Word("paint")) : Paint{};
        mesh.pose = PoseOf(line);
        mesh.scale = line.Triple("scale", Vec3(1));
        if (std::min({mesh.scale.x, mesh.scale.y, mesh.scale.z}) <= 0) line.Fail("a scale is positive");
        mesh.bone = scope.bone;
        mesh.mirrored = scope.mirrored;
        shape->add(mesh, line);
        if (line.Has("mirror")) {
            // The second copy differs only in its side. Within a mirrored node it is the one that
            // is not reflected.
            mesh.mirrored = !scope.mirrored;
            shape->add(mesh, line);
        }
    }

    // The reference points into `_pieces`, where a later piece statement may move the builders, so
    // it is good for the current statement only.
    MeshBuilder& PieceNamed(const ModelLine& line, const std::string& name) {
        const auto piece = std::ranges::find(_pieces, name, &OpenPiece::name);
        if (piece == _pieces.end()) line.Fail("there is no piece '" + name + "'");
        return piece->mesh;
    }

    const Paint& PaintNamed(const ModelLine& line, const std::string& name) const {
        const auto paint = _paints.find(name);
        if (paint == _paints.end()) line.Fail("there is no paint '" + name + "'");
        return paint->second;
    }

    // Adds up lengths along the chain of bones, as turning a bone does not change them. A bone 5
    // from the root with a child 2 further on gives 7, and a vertex 1 away from that child gives
    // 8, plus the length of its normal. One pass is enough because parents come first.
    void MeasureReach() {
        std::vector<float> boneReach(_model.nodes.size());
        for (std::size_t bone = 1; bone < boneReach.size(); ++bone) {
            boneReach[bone] = boneReach[_model.nodes[bone].parent] + glm::length(_model.nodes[bone].pose.position);
        }
        for (const auto& piece : _model.pieces) {
            for (const Vertex& vertex : piece.mesh.Vertices()) {
                _model.reach = std::max(
                    _model.reach, boneReach[vertex.bone] + glm::length(vertex.position) + glm::length(vertex.normal));
            }
        }
    }

    ModelDescription _model;
    std::map<std::string, Paint> _paints;
    std::vector<OpenPiece> _pieces{{"Body", &shadings::Lit()}, {"Halo", &shadings::Halo()}};
};

}  // namespace

ModelDescription ModelDescription::Parse(std::string_view text) {
    // A reader gives its model away, so each text gets a new one.
    return Reader().Read(text);
}

}  // namespace tandor::gfx
