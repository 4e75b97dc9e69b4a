#pragma once

namespace tandor {

struct ScreenManagerDebugData;

/// A part of the screen framework that writes its share of the picture that debug views show.
class IDebugDataCollector {
public:
    virtual ~IDebugDataCollector() = default;

    virtual void GatherDebugData(ScreenManagerDebugData& debugData) const = 0;
};

}  // namespace tandor
