/*
 * Steps a saved frame through the inputs gathered since its copy and compares checksums with the
 * verified one.
 */
#include "platform/sim/session/forced_rollback.h"

namespace tandor::sim {

std::optional<std::string> ForcedRollback::Check(const Frame& verified, const TickInput& input) {
    _inputs.push_back(input);
    if (std::ssize(_inputs) < _depthTicks) return std::nullopt;

    for (const TickInput& recorded : _inputs) _saved->Step(recorded, /*predicted=*/true);
    _inputs.clear();

    std::optional<std::string> mismatch;
    if (_saved->Checksum() != verified.Checksum()) mismatch = DescribeMismatch(verified, *_saved);
    // The next run starts from here, even after a mismatch.
    _saved->CopyFrom(verified);
    return mismatch;
}

}  // namespace tandor::sim
