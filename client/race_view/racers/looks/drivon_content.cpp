/*
 * Registers recipes with the content system for a racer that is put together from separate pieces.
 * The base recipe makes a skeleton with an animator and the components that manage its parts and
 * damage, a mesh recipe makes one piece of one trait's model, and a material recipe makes an
 * object that only holds a material. RegisterDrivonContent pairs these recipes with keys from
 * DrivonsAddressablesManager, so whoever loads a piece has to build its key with the same
 * functions.
 */
#include "client/content/avatars/custom_drivon_data_container.h"
#include "client/content/avatars/drivons_addressables_manager.h"
#include "client/content/racers/drivon_constants.h"
#include "client/race_view/racers/looks/racer_looks.h"
#include "client/race_view/racers/skin_damage_controller.h"
#include "platform/base/text.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/content/asset_files.h"
#include "platform/engine/content/content.h"
#include "platform/engine/render/model/model.h"

namespace tandor {
namespace {

using Manager = DrivonsAddressablesManager;
using Names = DrivonConstants;

constexpr const char* BUNDLE = "drivons";

/// Each part, and the piece of a trait's model that it is.
constexpr std::pair<const char*, const char*> PIECES[] = {{Manager::FaceTypeName, "Face"},
                                                          {Manager::TopBodyTypeName, "TopBody"},
                                                          {Manager::BottomBodyTypeName, "BottomBody"},
                                                          {Manager::ShouldersTypeName, "Shoulders"},
                                                          {Manager::ArmsTypeName, "Arms"},
                                                          {Manager::LegsTypeName, "Legs"}};

constexpr std::string_view TRAITS[] = {Names::BOT_KNG,   Names::BOT_FINK,  Names::BOT_LZRD,
                                       Names::BOT_MNSTR, Names::BOT_GRNT,  Names::BOT_SLUG,
                                       Names::BOT_WZRD,  Names::BOT_HUNTR, Names::BOT_STREET};

/// The three tones that a material gives to a part's greys.
struct Finish {
    std::string_view material;
    std::uint32_t light, main, dark;
};

constexpr Finish FINISHES[] = {
    {Names::MATERIAL_OG, 0xF3F2FF, 0xB4B2DE, 0x57538F},         {Names::MATERIAL_ODD, 0xDDFF9E, 0x86CF3F, 0x2F6B3A},
    {Names::MATERIAL_OG_CUSTOM, 0xFFC89E, 0xFF7A3D, 0x96302B},  {Names::MATERIAL_SYNTH, 0xA9D6FF, 0x4486FF, 0x2A2C94},
    {Names::MATERIAL_METAL, 0xE4EDF7, 0x7F90AB, 0x2E3653},      {Names::MATERIAL_VEXEL, 0xE2D2FF, 0x9A6BFF, 0x44239C},
    {Names::MATERIAL_UNIQUE, 0xFF9A8C, 0xE0304E, 0x58112F},     {Names::MATERIAL_GOLD, 0xFFF4C4, 0xFFC53D, 0xA85F14},
    {Names::MATERIAL_GREENPHITE, 0x7FD9B2, 0x237A62, 0x10332F}, {Names::MATERIAL_CANDY, 0xFFE0F0, 0xFF8AC4, 0xB0307E}};

const gfx::Shading& PartShading() {
    static const gfx::Shading SHADING = [] {
        gfx::Shading shading = RacerShading();
        shading.properties.insert({{"_Light", WHITE}, {"_Main", WHITE}, {"_Dark", BLACK}});
        // Green serves as the grey level. Up to 0.33 the tone is the dark colour, scaled towards
        // black, so a grey of 0.1 gives 30% of it; the main colour is reached at 0.66 and the
        // light one at 1. Where glow is 1 the vertex keeps its own colour. Insertion at the front
        // lets the ghost effect of RacerShading work on the finished tone.
        shading.vertex.insert(0, R"(
            vec3 tone = mix(_Dark.rgb * min(color.g * 3.0, 1.0), _Main.rgb, smoothstep(0.33, 0.66, color.g));
            color.rgb = mix(mix(tone, _Light.rgb, smoothstep(0.66, 1.0, color.g)), color.rgb, glow);)");
        return shading;
    }();
    return SHADING;
}

void BuildBase(Object& root) {
    gfx::BuildModel(*root.AddChild("Skeleton"), gfx::LoadModel("drivons/base.model"));
    root.Add<Animator>();
    root.Add<CustomDrivonDataContainer>()->AnimatorController = AddRacerStates;
    root.Add<CustomSkinDamageController>();
}

/// A trait's file adds its own shapes to the frame that all traits share.
void BuildPart(Object& root, std::string_view trait, std::string_view piece) {
    auto model = gfx::ModelDescription::Parse(AssetFiles::Read("drivons/frame.model") +
                                              AssetFiles::Read(Format("drivons/{0}.model", trait)));
    // The joined description covers more than the requested part, so the rest is removed. A name
    // that matches nothing would leave no pieces at all.
    std::erase_if(model.pieces, [piece](const auto& other) { return other.name != piece; });
    gfx::BuildModel(*root.AddChild("Skeleton"), model);
}

// Part and trait appear only in the key, not here, so a finish has the same three tones on
// whichever part it is requested for.
void BuildMaterial(Object& root, const Finish& finish) {
    root.Add<MaterialItem>()->material = gfx::Material(
        PartShading(),
        {{"_Light", Color::Hex(finish.light)}, {"_Main", Color::Hex(finish.main)}, {"_Dark", Color::Hex(finish.dark)}});
}

}  // namespace

// Six parts of nine traits make 54 mesh keys, and ten finishes for each of those make 540 material
// keys; with the base that is 595 registrations.
void RegisterDrivonContent() {
    Content::Register(Manager::DRIVON_BASE_ADDRESS, BuildBase, {BUNDLE});
    for (const std::string_view trait : TRAITS) {
        for (const auto& [part, piece] : PIECES) {
            Content::Register(Manager::MeshKey(part, trait),
                              [trait, piece](Object& root) { BuildPart(root, trait, piece); }, {BUNDLE});
            for (const Finish& finish : FINISHES) {
                // The captured reference stays valid after the loop because FINISHES has static
                // storage; a reference to a local copy would not.
                Content::Register(Manager::MaterialKey(part, trait, finish.material),
                                  [&finish](Object& root) { BuildMaterial(root, finish); }, {BUNDLE});
            }
        }
    }
}

}  // namespace tandor
