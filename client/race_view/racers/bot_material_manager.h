#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/objects/component.h"
#include "platform/engine/render/material/material.h"

namespace tandor {

class BotView;

/// What a built-in racer is painted with.
struct MaterialPair {
    std::string Key;
    gfx::Material BodyMaterial;
    gfx::Material EyeMaterial;
};

/// How racers are lit on one track.
struct LightingMaterials : MaterialPair {
    Color ShadowColor;
};

using MaterialDatabase = std::vector<MaterialPair>;
using LightingMaterialDatabase = std::vector<LightingMaterials>;

/// Paints the racers that wear a built-in body.
class BotMaterialManager : public Component {
public:
    MaterialPair defaultPlayerCBOTMaterials;
    MaterialPair defaultPlayerPIMMaterials;
    MaterialPair aiCBOTMaterials;
    LightingMaterialDatabase pimLightPerTrackMaterialDatabase;
    LightingMaterialDatabase lightMaterials;
    MaterialDatabase multiplayerCBOTMaterials;

    /// The default racer takes the key's materials; a basic body takes a random pair, lit as the key says.
    void SetPlayerBotMaterial(std::string_view key, bool isPIM, BotView& view) const;
    void SetAIBotMaterial(BotView& view) const { SetBotMaterial(view, aiCBOTMaterials); }

    static std::optional<LightingMaterials> GetLightMaterialFromKey(std::string_view key,
                                                                    const LightingMaterialDatabase& database);
    static void SetBotMaterialLight(const gfx::Material& body, const gfx::Material& lighting);
    static void SetShadowColor(BotView& view, Color color);

protected:
    void OnCreate() override;

private:
    static void SetBotMaterial(BotView& view, const MaterialPair& materials);
};

}  // namespace tandor
