#pragma once

#include <string>

#include "platform/engine/objects/component.h"

namespace tandor {

/// Takes the host page's answer to one request. The page finds it by the name of its object.
class WebGLResponseReceiver : public Component {
public:
    using ResultCallback = Callback<bool, const std::string&>;

    static Ref<WebGLResponseReceiver> Create(bool selfDestroyOnResult);
    static Ref<WebGLResponseReceiver> Create(std::string& name, bool selfDestroyOnResult);
    static Ref<WebGLResponseReceiver> Create(std::string& name, ResultCallback onResult, bool selfDestroyOnResult);

    void Init(ResultCallback onResult);

    void OnSuccess(const std::string& data) { Deliver(true, data); }
    void OnFail(const std::string& data) { Deliver(false, data); }

private:
    void Deliver(bool success, const std::string& data);

    bool _destroyOnResult = false;
    ResultCallback _onResult;
};

}  // namespace tandor
