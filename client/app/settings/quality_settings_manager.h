#pragma once

#include "platform/base/ref.h"

namespace tandor {

enum class QualityLevel { LOW, MEDIUM, HIGH };

/// Keeps the chosen level of graphics quality, and applies it to the renderer.
class QualitySettingsManager : public Tracked {
public:
    static constexpr const char* QUALITY_LEVEL = "quality_level";

    /// The stored level; `MEDIUM` when none is stored, or something that is no level.
    static QualityLevel GetDefaultQualityLevel();

    /// Chooses the stored level and applies it.
    void LoadQualityLevel();

    /// Only chooses; nothing changes on screen until the level is applied or saved.
    void SetQualityLevel(QualityLevel level) { m_currentQualityLevel = level; }

    /// Applies the chosen level.
    void SetQualityLevel() const;
    void SaveQualityLevel() const;

private:
    QualityLevel m_currentQualityLevel = QualityLevel::LOW;
};

}  // namespace tandor
