/*
 * Adds a prototype's authored components to an entity one by one, turning the map positions in
 * them into handles of the frame.
 */
#include "platform/sim/frame/entity_prototype.h"

#include "platform/base/log.h"

namespace tandor::sim {

void EntityPrototype::AddTo(Frame& frame, EntityHandle entity, std::span<const EntityHandle> batch) const {
    for (const Component& component : _components)
        component.addToEntity(component.authored, {*this, frame, entity, batch});
}

EntityHandle EntityPrototype::ResolveMapEntity(int sceneIndexPlusOne, const Context& context) {
    if (sceneIndexPlusOne <= 0) return {};
    // With a batch of three, 3 gives batch[2]; 4 is logged and gives an empty handle, as 0 does
    // silently.
    if (sceneIndexPlusOne <= std::ssize(context.batch)) return context.batch[sceneIndexPlusOne - 1];
    Log::Error("A prototype names the map entity {0}, which does not exist", sceneIndexPlusOne);
    return {};
}

void EntityPrototype::ReportDuplicateKey() {
    Log::Error("A prototype repeats a dictionary key; the first value is kept");
}

}  // namespace tandor::sim
