/*
 * Gathers polygons into a piece until EndPiece files it under a key. Vertices stay in one shared
 * buffer in order of arrival, and only their indices are sorted into batches.
 */
#include "platform/engine/ui/drawing/draw_list.h"

#include <algorithm>

namespace tandor::ui {

void DrawList::AddPolygon(std::span<const Vertex> corners) {
    if (corners.size() < 3) return;
    // EndPiece clears just the indices, so the first polygon of a piece restarts the bounds.
    if (_pieceIndices.empty()) _pieceBounds = {corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) {
        _pieceBounds = {glm::min(_pieceBounds.min, corner.position), glm::max(_pieceBounds.max, corner.position)};
    }

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        _pieceIndices.insert(_pieceIndices.end(), {first, first + i - 1, first + i});
    }
}

void DrawList::EndPiece(const BatchKey& key) {
    if (_pieceIndices.empty()) return;
    Batch& batch = BatchFor(key, _pieceBounds);
    batch.indices.insert(batch.indices.end(), _pieceIndices.begin(), _pieceIndices.end());
    batch.pieces.push_back(_pieceBounds);
    _pieceIndices.clear();
}

void DrawList::Clear() {
    _vertices.clear();
    _batches.clear();
    _pieceIndices.clear();
}

DrawList::Batch& DrawList::BatchFor(const BatchKey& key, Rect bounds) {
    Batch* earliest = nullptr;
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        // Tested before the overlap, because joining the overlapped batch itself still draws the
        // piece on top; going further back would put it underneath.
        if (batch->key == key) earliest = &*batch;
        if (std::any_of(batch->pieces.rbegin(), batch->pieces.rend(),
                        [&](Rect piece) { return piece.Overlaps(bounds); }))
            break;
    }
    return earliest ? *earliest : _batches.emplace_back(key);
}

}  // namespace tandor::ui
