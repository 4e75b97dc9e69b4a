#include "client/content/racers/drivon_wrapper.h"

#include "client/app/content/addressable_manager.h"

namespace tandor {

void DrivonWrapper::ReleaseHandle() {
    assetsOpHandles.clear();
    AddressableManager::ReleaseMemory();
}

}  // namespace tandor
