#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tandor::film {

constexpr int WIDTH = 960;
constexpr int HEIGHT = 540;
constexpr int FRAME_RATE = 30;

/// Where an actor's centre is, in pixels from the top left, and how it looks there.
struct Pose {
    float x = WIDTH / 2;
    float y = HEIGHT / 2;
    float scale = 1;
    float alpha = 1;
};

/// An eased change of pose. Times are in seconds.
struct Move {
    float start = 0;
    float seconds = 0;
    Pose target;
};

/// A line of text in the heading font.
struct Caption {
    std::string text;
    int size = 0;
    uint32_t colour = 0;
};

/// A picture or a caption with its time on screen. Later actors are drawn over earlier ones.
struct Actor {
    std::string picturePath;
    std::optional<Caption> caption;
    Pose pose;
    float from = 0;
    float to = 0;
    std::vector<Move> moves;

    /// Set for a thing on the road: it grows out of the horizon and has its pose at this time.
    std::optional<float> arrival;
    /// Above 0, the thing on the road comes again and again, this many seconds apart at normal speed.
    float interval = 0;
};

/// A stretch of time in which the road passes faster.
struct Rush {
    float from = 0;
    float to = 0;
    float speed = 1;
};

/// A clip of the sound track.
struct Cue {
    std::string clipId;
    float start = 0;
    float gain = 1;
};

/// A whole film, in the notation of docs/content.md.
struct Storyboard {
    float seconds = 0;
    float horizon = 0;
    std::vector<Actor> actors;
    std::vector<Rush> rushes;
    std::vector<Cue> cues;

    static Storyboard Read(const std::string& path);

    /// The poses in which an actor is seen at a time, the farthest first.
    std::vector<Pose> PosesAt(const Actor& actor, float time) const;
};

}  // namespace tandor::film
