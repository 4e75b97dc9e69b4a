/*
 * Maps event numbers to C++ types, and links an event to its game and frame. The links are
 * base-class pointers that the accessors cast down unchecked, so they must point at a SimGame and
 * a SimFrame.
 */
#include "simulation/model/events.h"

#include <stdexcept>

#include "simulation/model/sim_game.h"

namespace tandor::sim {
namespace {

template <class... Events>
constexpr std::array<const std::type_info*, EVENT_TYPE_COUNT> TypesByNumber(TypeList<Events...> list) {
    // The lookup indexes by list position, so an event listed out of ID order stops the build.
    static_assert(sizeof...(Events) == EVENT_TYPE_COUNT && ((IndexOf<Events>(list) == Events::ID) && ...));
    return {&typeid(Events)...};
}

}  // namespace

const std::type_info& GetEventType(int eventID) {
    if (eventID < 0 || eventID >= EVENT_TYPE_COUNT) throw std::out_of_range("eventID");
    return *TypesByNumber(EventTypes{})[eventID];
}

SimGame& detail::GameOf(const SimEvent& event) {
    if (!event.DeliveredBy) throw SimError("The event belongs to no game");
    return static_cast<SimGame&>(*event.DeliveredBy);
}

const SimFrame& detail::FrameOf(const SimEvent& event) {
    if (!event.RaisedIn) throw SimError("The event belongs to no frame");
    return static_cast<const SimFrame&>(*event.RaisedIn);
}

void detail::Attach(SimEvent& event, SimGame& game) {
    event.Tick = game.Verified().Number();
    // This points at the game's own frame and takes no snapshot.
    event.RaisedIn = &game.Verified();
    event.DeliveredBy = &game;
}

}  // namespace tandor::sim
