/*
 * Turns a glyph's outline into one byte a texel that tells how far the outline is and on which
 * side. Each edge first lowers the distances near it and marks where it crosses the rows; a final
 * sweep along each row adds up the crossings to tell inside from outside. The edges can come in
 * any order, as both steps only take a minimum or a sum.
 */
#include "platform/engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace tandor {
namespace {

/// What the edges seen so far say about one texel.
struct Sample {
    // Starts at the spread squared, so texels far from every edge end at the limit.
    float squaredDistance;
    int windingChange = 0;  ///< From the texel to the left of it.
};

/// The first texel whose centre is not below a coordinate.
int TexelFrom(float coordinate, int count) {
    // Centres lie at half texels: 2.5 gives texel 2, and 2.6 gives texel 3.
    return std::clamp(static_cast<int>(std::ceil(coordinate - 0.5f)), 0, count);
}

// Only the texels within the spread of an edge are visited, which is what makes a glyph quick to draw.
void MeasureAround(const Font::Edge& edge, std::span<Sample> samples, int width, int height, float spread) {
    const float dx = edge.to.x - edge.from.x;
    const float dy = edge.to.y - edge.from.y;
    // The floor keeps an edge of no length from dividing by zero; it then measures as a point.
    const float inverseSquaredLength = 1 / std::max(dx * dx + dy * dy, 1e-12f);
    const int left = TexelFrom(std::min(edge.from.x, edge.to.x) - spread, width);
    const int right = TexelFrom(std::max(edge.from.x, edge.to.x) + spread, width);
    const int top = TexelFrom(std::max(edge.from.y, edge.to.y) + spread, height);

    for (int row = TexelFrom(std::min(edge.from.y, edge.to.y) - spread, height); row < top; ++row) {
        const float y = static_cast<float>(row) + 0.5f - edge.from.y;
        for (int column = left; column < right; ++column) {
            const float x = static_cast<float>(column) + 0.5f - edge.from.x;
            // Held to 0 to 1, so that beyond an end of the edge the distance is to that end.
            const float along = std::fmin(std::fmax((x * dx + y * dy) * inverseSquaredLength, 0.0f), 1.0f);
            const float awayX = x - along * dx;
            const float awayY = y - along * dy;
            float& nearest = samples[row * width + column].squaredDistance;
            nearest = std::fmin(nearest, awayX * awayX + awayY * awayY);
        }
    }
}

void MarkCrossings(const Font::Edge& edge, std::span<Sample> samples, int width, int height) {
    // The lower end counts and the upper does not, so a row through a joint of two rising edges is
    // crossed once. A level edge covers no rows, which also avoids a division by zero.
    const int top = TexelFrom(std::max(edge.from.y, edge.to.y), height);
    for (int row = TexelFrom(std::min(edge.from.y, edge.to.y), height); row < top; ++row) {
        const float along = (static_cast<float>(row) + 0.5f - edge.from.y) / (edge.to.y - edge.from.y);
        const int column = TexelFrom(std::lerp(edge.from.x, edge.to.x, along), width);
        // A crossing right of the last centre changes no texel; one left of the image counts from
        // column 0.
        if (column < width) samples[row * width + column].windingChange += edge.to.y > edge.from.y ? 1 : -1;
    }
}

}  // namespace

std::vector<std::uint8_t> DrawDistanceField(std::span<const Font::Edge> edges, int width, int height, float spread) {
    std::vector<Sample> samples(width * height, Sample{spread * spread});
    for (const Font::Edge& edge : edges) {
        MeasureAround(edge, samples, width, height, spread);
        MarkCrossings(edge, samples, width, height);
    }

    std::vector<std::uint8_t> field(samples.size());
    int winding = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Starts from zero in each row. Any winding but zero is inside, so overlapping contours of
        // one direction stay filled.
        winding = (i % width == 0 ? 0 : winding) + samples[i].windingChange;
        const float distance = std::sqrt(samples[i].squaredDistance) / spread;
        // The outline is at 128. Half the spread away gives 191 inside and 64 outside, and the
        // full spread gives 255 and 0.
        field[i] = static_cast<std::uint8_t>(128 + 127.5f * (winding != 0 ? distance : -distance));
    }
    return field;
}

}  // namespace tandor
