/*
 * Parses a storyboard script and works out where an actor is at a given time. Reading fills the
 * board line by line, so order matters: "film" belongs before the actors, and "move" applies to
 * the last actor added. For a time, PosesAt first applies the moves and the fade; things on a road
 * are then repeated and put in perspective. Nothing is remembered between calls, so times may be
 * asked for in any order.
 */
#include "tools/film/storyboard.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/script/script.h"

namespace tandor::film {
namespace {

using script::Line;

constexpr float FADE_SECONDS = 0.15f;

/// The road is measured in seconds of travel at normal speed, from the place where things have their full size.
constexpr float ROAD_AHEAD = 2.4f;
constexpr float ROAD_BEHIND = 0.2f;
// A thing this far ahead appears at half its size: 0.45 / (0.45 + 0.45).
constexpr float CAMERA_DISTANCE = 0.45f;

// A value that the line leaves out keeps that of `before`.
Pose ReadPose(Line& line, const Pose& before) {
    return {line.Number("x", before.x), line.Number("y", before.y), line.Number("scale", before.scale),
            line.Number("alpha", before.alpha)};
}

Actor& AddActor(Storyboard& board, Line& line) {
    // The defaults lie a second outside the film, so that an actor without times shows no fade at
    // either end.
    return board.actors.emplace_back(
        Actor{.pose = ReadPose(line, {}), .from = line.Number("from", -1), .to = line.Number("to", board.seconds + 1)});
}

void AddMove(Storyboard& board, Line& line) {
    if (board.actors.empty()) throw std::runtime_error("there is nothing to move");
    Actor& actor = board.actors.back();
    // Starts from the target of the move before, so a move names only what changes.
    const Pose before = actor.moves.empty() ? actor.pose : actor.moves.back().target;
    actor.moves.push_back({line.Number("at", 0), line.Number("over", 0.3f), ReadPose(line, before)});
}

void ReadLine(Storyboard& board, Line& line, const std::string& folder) {
    const std::string& command = line.Word(0);
    if (command == "film") {
        board.seconds = line.Number("seconds", 0);
        board.horizon = line.Number("horizon", 0);
    } else if (command == "picture" || command == "road") {
        Actor& actor = AddActor(board, line);
        actor.picturePath = folder + line.Word(1) + ".svg";
        if (command == "road") {
            actor.arrival = line.Number("at", 0);
            actor.interval = line.Number("every", 0);
        }
    } else if (command == "text") {
        const auto colour = static_cast<uint32_t>(std::stoul(line.Text("colour", "F3F2FF"), nullptr, 16));
        AddActor(board, line).caption = {line.Word(1), static_cast<int>(line.Number("size", 20)), colour};
    } else if (command == "move") {
        AddMove(board, line);
    } else if (command == "rush") {
        board.rushes.push_back({line.Number("from", 0), line.Number("to", 0), line.Number("speed", 1)});
    } else if (command == "sound") {
        board.cues.push_back({line.Word(1), line.Number("at", 0), line.Number("gain", 1)});
    } else {
        throw std::runtime_error("\"" + command + "\" is no command");
    }
}

float Saturate(float value) {
    return std::clamp(value, 0.f, 1.f);
}

Pose MovedPose(const Actor& actor, float time) {
    Pose pose = actor.pose;
    // Each move starts from the result of those before it, so moves may overlap.
    for (const auto& [start, seconds, target] : actor.moves) {
        const float progress = Saturate((time - start) / seconds);
        // Eases in and out: a progress of 0.25 gives 0.156, and 0.5 gives 0.5.
        const float eased = progress * progress * (3 - 2 * progress);
        pose = {std::lerp(pose.x, target.x, eased), std::lerp(pose.y, target.y, eased),
                std::lerp(pose.scale, target.scale, eased), std::lerp(pose.alpha, target.alpha, eased)};
    }
    // An actor from second 2 has half its alpha at 2.075, and none before 2.
    pose.alpha *= Saturate(std::min(time - actor.from, actor.to - time) / FADE_SECONDS);
    return pose;
}

float Travelled(const std::vector<Rush>& rushes, float time) {
    float distance = time;
    // Adds the extra speed over the part of the rush that has passed: with speed 3 from 1 to 2,
    // time 1.5 gives 2.5 and time 3 gives 5. `from` must not exceed `to`, as std::clamp requires.
    for (const auto& [from, to, speed] : rushes) distance += (std::clamp(time, from, to) - from) * (speed - 1);
    return distance;
}

Pose InPerspective(const Pose& pose, float ahead, float horizon) {
    const float scale = CAMERA_DISTANCE / (CAMERA_DISTANCE + ahead);
    // Fades in over the farthest 0.5 of the road, from 2.4 to 1.9, and out from 0 to -0.2.
    const float fade = Saturate(std::min((ROAD_AHEAD - ahead) * 2, 1 + ahead / ROAD_BEHIND));
    return {std::lerp(WIDTH / 2.f, pose.x, scale), std::lerp(horizon, pose.y, scale), pose.scale * scale,
            pose.alpha * fade};
}

}  // namespace

Storyboard Storyboard::Read(const std::string& path) {
    Storyboard board;
    // Pictures are looked up beside the script. Without a slash rfind gives npos, which plus 1 is
    // 0, so the folder is empty.
    script::ForEachLine(path, [&](Line& line) { ReadLine(board, line, path.substr(0, path.rfind('/') + 1)); });
    return board;
}

std::vector<Pose> Storyboard::PosesAt(const Actor& actor, float time) const {
    const Pose pose = MovedPose(actor, time);
    if (pose.alpha <= 0) return {};
    if (!actor.arrival) return {pose};

    // What is left to travel until the arrival; negative once the thing has passed.
    float ahead = Travelled(rushes, *actor.arrival) - Travelled(rushes, time);
    // Moves to the farthest copy on the road: with an interval of 1, both 0.3 and 5.3 become 2.3,
    // and the loop gives 2.3, 1.3 and 0.3.
    if (actor.interval > 0) ahead += actor.interval * std::floor((ROAD_AHEAD - ahead) / actor.interval);

    std::vector<Pose> poses;
    // Runs from far to near, so that nearer copies are painted over farther ones. The small margin
    // keeps a copy that rounding puts just beyond the end.
    for (; ahead > -ROAD_BEHIND && ahead <= ROAD_AHEAD + 1e-3f; ahead -= actor.interval) {
        poses.push_back(InPerspective(pose, ahead, horizon));
        // A single thing has no interval to step by, so the loop would not end.
        if (actor.interval <= 0) break;
    }
    return poses;
}

}  // namespace tandor::film
