#pragma once

#include "platform/engine/objects/component.h"
#include "platform/engine/render/material/material.h"

namespace tandor {

class BotView;

/// What a built-in racer is painted with.
struct MaterialPair {
    gfx::Material BodyMaterial;
    gfx::Material EyeMaterial;
};

/// Paints the racers that wear a built-in body.
class BotMaterialManager : public Component {
public:
    MaterialPair aiCBOTMaterials;

    void SetAIBotMaterial(BotView& view) const { SetBotMaterial(view, aiCBOTMaterials); }

protected:
    void OnCreate() override;

private:
    static void SetBotMaterial(BotView& view, const MaterialPair& materials);
};

}  // namespace tandor
