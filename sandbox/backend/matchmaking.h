#pragma once

namespace tandor::sandbox {

struct World;

/// Cancels, with the reason "Timeout", the tickets that have waited as long as they asked to.
void ExpireTickets(World& world);

}  // namespace tandor::sandbox
