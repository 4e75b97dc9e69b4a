#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "client/screens/framework/pooled_list.h"
#include "client/screens/framework/screen_type_id.h"
#include "platform/base/guid.h"
#include "platform/base/task.h"

namespace tandor {

/// The record that a screen is opened with, of whatever class. Two are equal only when they are the same record.
class ScreenContext {
public:
    ScreenContext() = default;

    template <class T>
    explicit ScreenContext(std::shared_ptr<T> record) : _record(std::move(record)), _type(&typeid(T)) {}

    explicit operator bool() const { return _record != nullptr; }

    /// Null when there is no record or it is of another class.
    template <class T>
    std::shared_ptr<T> As() const {
        return _record && *_type == typeid(T) ? std::static_pointer_cast<T>(_record) : nullptr;
    }

    bool operator==(const ScreenContext& other) const { return _record == other._record; }

private:
    std::shared_ptr<void> _record;
    const std::type_info* _type = nullptr;
};

/// One request to have a screen open.
struct ScreenData {
    ScreenData(ScreenTypeId typeId, ScreenContext context, bool shouldHidePrevious, bool showLoadingIndicator = true)
        : ShouldHidePrevious(shouldHidePrevious),
          Id(typeId),
          Context(std::move(context)),
          ShowLoadingIndicator(showLoadingIndicator) {}

    /// The screens below stay in the stack, and come back when this one closes.
    bool ShouldHidePrevious;
    ScreenTypeId Id;
    ScreenContext Context;

    /// Tells two requests for the same screen apart.
    Guid ScreenGuid = Guid::New();
    int DrawingOrder = 0;
    bool ShowLoadingIndicator;
};

using ScreenList = PooledList<ScreenData>;

/// What the screen queue needs of the screen manager.
class IScreenOpener {
public:
    virtual ~IScreenOpener() = default;

    /// Gives the request's guid once the screen has been shown.
    virtual Task<Guid> Open(ScreenData screenData, bool shouldReplaceExisting = false) = 0;
};

}  // namespace tandor
