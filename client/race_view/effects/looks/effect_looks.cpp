/*
 * Gathers the racers' effects into one database and supplies the building blocks that their looks
 * share. An effect is an id with a function that fills a root object, so its objects are not built
 * until that function runs. Looks add emitters through Emit and animated models through PlayModel
 * or LoopModel, whose returned clips can take further curves.
 */
#include "client/race_view/effects/looks/effect_looks.h"

#include "client/race_view/racers/bot_view.h"
#include "platform/base/text.h"
#include "platform/engine/render/model/model.h"

namespace tandor {

VFXDatabase ShippedEffects() {
    using namespace effect_looks;
    VFXDatabase database;
    database.vfxCollection = Bursts();
    // The temporary list lives until the loop ends, so its items can be moved out instead of
    // copied.
    for (VFXItem& state : States()) database.vfxCollection.push_back(std::move(state));
    database.vfxCollectionCBOT = Fitted(BotView::AVATAR_BASIC, "");
    database.vfxCollectionPIM = Fitted(BotView::AVATAR_PIM, "-pim");
    return database;
}

namespace effect_looks {
namespace {

Ref<Object> AddModel(Object& parent, std::string_view name) {
    const Ref<Object> model = parent.AddChild("Model");
    gfx::BuildModel(*model, gfx::LoadModel(Format("racers/effects/{0}.model", name)));
    return model;
}

}  // namespace

VFXItem Plain(std::string id, Template look) {
    return {std::move(id), [look = std::move(look)](Object& root) {
                Begin(root);
                look(root);
            }};
}

void Emit(Object& root, Vec3 position, ParticleStyle style) {
    AddParticles(root, std::move(style))->GetTransform().localPosition = position;
}

void Sparks(Object& root, int count, float speed, Color color) {
    // Speeds spread from half the given one up to it: 22 gives 11 to 22.
    Emit(root, BODY,
         {.burst = count,
          .lifetime = {0.25f, 0.55f},
          .speed = {speed / 2, speed},
          .gravity = {0, -14, -10},
          .drag = 3,
          .size = {0.35f, 0.7f},
          .streak = 0.06f,
          .color = color,
          .otherColor = WHITE});
}

void Flash(Object& root, float size, Color color, Vec3 position) {
    // The flash is born at half size and is full after 0.3 of its life, which is 0.084 s of the
    // 0.28 s.
    Emit(root, position - FORWARD * 1.5f,
         {.burst = 1,
          .lifetime = 0.28f,
          .size = size,
          .color = color,
          .sizeOverLife = {{0, 0.5f}, {0.3f, 1, Ease::OutCubic}},
          .colorOverLife = {{0.2f, WHITE}, {1, CLEAR}}});
}

Clip& PlayModel(Object& root, std::string_view name, float seconds) {
    Object& holder = *root.AddChild(std::string(name));
    const Ref<Object> model = AddModel(holder, name);
    // The Animator sits on the holder and not on the model, so hiding the model does not switch
    // off the clip that shows and hides it.
    return holder.Add<Animator>()
        ->AddState("Play", {.seconds = seconds, .initial = true})
        .Show(model)
        .Hide(model, seconds);
}

Clip& LoopModel(Object& root, std::string_view name, float periodSeconds) {
    return AddModel(root, name)
        ->Add<Animator>()
        ->AddState("Loop", {.seconds = periodSeconds, .loop = true, .initial = true});
}

}  // namespace effect_looks

}  // namespace tandor
