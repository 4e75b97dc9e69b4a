#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/objects/object.h"

namespace tandor {

/// Keeps a straight effect that reaches far ahead of its racer, a beam or a wave, on the road through a bend: each of
/// its pieces is put where the road lies at the piece's reach ahead, as far to the side and as high as it was built.
class RoadBend : public Component {
public:
    struct Piece {
        Ref<Object> node;
        /// In the effect's own axes, at its full reach.
        Vec3 rest;
    };

    /// Its scale along z is the share of its reach to which the effect has grown.
    Ref<Object> grower;
    std::vector<Piece> pieces;

protected:
    /// The racer may be anywhere when the effect shows again.
    void OnDisable() override { _distance.reset(); }
    void OnLateUpdate() override;

private:
    float DistanceAlong(Vec3 point);

    std::optional<float> _distance;
};

/// Bends the pieces named `prefix` 1, 2 ... that lie below `root`'s node `grower`.
void BendAlongTheRoad(Object& root, std::string_view grower, std::string_view prefix);

}  // namespace tandor
