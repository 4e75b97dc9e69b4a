/*
 * Carries the quality level between the stored preference, the member and the renderer. Loading
 * reads and then applies; saving applies and then stores.
 */
#include "client/app/settings/quality_settings_manager.h"

#include "platform/engine/render/renderer.h"
#include "platform/engine/storage/preferences.h"

namespace tandor {

QualityLevel QualitySettingsManager::GetDefaultQualityLevel() {
    using enum QualityLevel;
    const auto stored = static_cast<QualityLevel>(Preferences::GetInt(QUALITY_LEVEL, static_cast<int>(MEDIUM)));
    // The cast lets any stored number through, so the range is checked here: 3 or -1 becomes
    // `MEDIUM`.
    return stored >= LOW && stored <= HIGH ? stored : MEDIUM;
}

void QualitySettingsManager::LoadQualityLevel() {
    m_currentQualityLevel = GetDefaultQualityLevel();
    SetQualityLevel();
}

void QualitySettingsManager::SetQualityLevel() const {
    // Converts by number, so both enums must keep their levels in the same order.
    gfx::Renderer::SetQuality(static_cast<gfx::Quality>(m_currentQualityLevel));
}

void QualitySettingsManager::SaveQualityLevel() const {
    SetQualityLevel();
    Preferences::SetInt(QUALITY_LEVEL, static_cast<int>(m_currentQualityLevel));
}

}  // namespace tandor
