/*
 * Registers the entity prototypes that a race creates from, and builds the map that it starts
 * with. Racers, pulse pipes, scrap and obstacles have fixed paths, while projectiles and traps get
 * one path per suitable card. Entities are later requested by the same path text, so the pieces
 * joined here must agree with those used at creation. Prototypes therefore have to be added before
 * anything is spawned from them.
 */
#include "simulation/rules/race_prototypes.h"

#include "simulation/model/databases/card_ids_static.h"
#include "simulation/rules/powers/faction_passive_powers_system.h"
#include "simulation/rules/projectiles/projectile_factory.h"
#include "simulation/rules/track/obstacles.h"

namespace tandor::sim {
namespace {

template <class... Components>
void AddPrototype(AssetDatabase& assets, std::initializer_list<std::string_view> pathPieces,
                  const Components&... components) {
    std::string path;
    for (const std::string_view piece : pathPieces) path += piece;
    EntityPrototype prototype;
    // The view is named after the part between the last slash and the bar:
    // "Drops/VFX_PRF_TEK_MetalPiece|EntityPrototype" gives "VFX_PRF_TEK_MetalPiece". A path
    // without a slash also works, since npos + 1 wraps to 0.
    const std::size_t name = path.rfind('/') + 1;
    prototype.View = path.substr(name, path.rfind('|') - name);
    (prototype.Add(components), ...);
    assets.Add(path, std::move(prototype));
}

// Kind must be the component that the matching ProjectileFactory method fetches from the new
// entity. The transform is included because Launch initializes it in place.
template <class Kind>
void AddProjectile(AssetDatabase& assets, const CardData& card) {
    AddPrototype(assets,
                 {ProjectileFactory::ENTITY_PROTOTYPE_ROOT, ProjectileFactory::PROJECTILES_FOLDER, card.Id,
                  ProjectileFactory::PROJECTILE_PROTOTYPE_SUFIX, ProjectileFactory::ENITY_PROTOTYPE_SUFIX},
                 Kind{}, QTransform{});
}

// A card of another behaviour type gets no prototype, so nothing can be spawned for it by path.
void AddCardPrototype(AssetDatabase& assets, const CardData& card) {
    const EBehaviourType type = card.BehaviourType;
    if (type == EBehaviourType::Directional) AddProjectile<Projectile>(assets, card);
    if (type == EBehaviourType::Homing) AddProjectile<HomingProjectile>(assets, card);
    if (type == EBehaviourType::ChangingLaneProjectile) AddProjectile<ChangingLaneProjectile>(assets, card);
    // The flame card is matched by its id whatever its type, because an interception places it as
    // a trap.
    if (type == EBehaviourType::Deploy || type == EBehaviourType::DeployAhead ||
        card.IntId == CardIDsStatic::INTERCEPTION_FLAME_TRAP_ID) {
        AddPrototype(assets,
                     {GameplayState::TRAP_PROTOTYPE_ROOT, GameplayState::TRAP_PROTOTYPE_PREFIX, card.Id,
                      GameplayState::ENITY_PROTOTYPE_SUFIX},
                     Trap{});
    }
}

}  // namespace

void AddRacePrototypes(AssetDatabase& assets, const CardDatabase& cards) {
    // A lane change clamps the previous lane to these bounds, which nothing else sets.
    const QTransform racerPlace{.PreviousLane = {.MaxValue = 2}};
    for (const std::string_view racer : {GameplayState::PLAYER_PROTOTYPE, GameplayState::BOT_PROTOTYPE}) {
        AddPrototype(assets, {racer}, PlayerID{}, Bot{}, racerPlace);
    }

    AddPrototype(assets, {GameplayState::PULSEPIPE_PROTOTYPE}, PulsePipe{});
    AddPrototype(assets, {FactionPassivePowersSystem::SCRAPMETAL_PROTOTYPE}, TekScrapMetal{});
    // Both widths are registered under the same obstacle key, told apart by the suffix alone.
    for (const std::string_view width : {ONE_LANE_OBSTACLE_SUFFIX, TWO_LANE_OBSTACLE_SUFFIX}) {
        AddPrototype(assets,
                     {GameplayState::OBSTACLE_PROTOTYPE_ROOT, GameplayState::OBSTACLE_PROTOTYPE_PREFIX,
                      CardIDsStatic::POOP_OBSTACLE_STRING_KEY, width, GameplayState::ENITY_PROTOTYPE_SUFIX},
                     Obstacle{});
    }
    for (const CardData& card : cards.CardDatas) AddCardPrototype(assets, card);
}

Map MakeRaceMap(std::string scene, Fixed lookAhead) {
    Map map;
    map.Scene = std::move(scene);
    // One entity carries these components together. The data for faction powers is not among them;
    // FactionPassivePowersSystem adds its own singleton in OnInit.
    map.Entities.emplace_back()
        .Add(GameplayState{.distanceToObstacles = lookAhead})
        .Add<CinematicState>()
        .Add<PlayCardInfoContainer>()
        .Add<CollisionMovementDataContainer>()
        .Add<CollisionGameplayEffectsDataContainer>()
        .Add<RayAOEGameplayEffectsDataContainer>()
        .Add<ReactionGameplayEffectsDataContainer>()
        .Add<GameplayEffectLogsDataContainer>();
    return map;
}

}  // namespace tandor::sim
