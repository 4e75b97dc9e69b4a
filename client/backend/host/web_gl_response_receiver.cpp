/*
 * Creates uniquely named objects that wait for the host page's answer and pass it to a callback.
 * The name is what ties an answer to its request, so it has to reach the page before an answer can
 * arrive.
 */
#include "client/backend/host/web_gl_response_receiver.h"

#include "client/app/utilities/action_extenstion_helpers.h"
#include "platform/base/guid.h"
#include "platform/engine/objects/object.h"

namespace tandor {

Ref<WebGLResponseReceiver> WebGLResponseReceiver::Create(bool selfDestroyOnResult) {
    // A fresh GUID as the name keeps requests that wait at the same time from getting each other's
    // answers.
    const auto receiver = Object::Create(Guid::New().ToString())->Add<WebGLResponseReceiver>();
    receiver->_destroyOnResult = selfDestroyOnResult;
    return receiver;
}

Ref<WebGLResponseReceiver> WebGLResponseReceiver::Create(std::string& name, bool selfDestroyOnResult) {
    // No callback is set yet, so `Init` should follow before the page answers.
    return Create(name, {}, selfDestroyOnResult);
}

Ref<WebGLResponseReceiver> WebGLResponseReceiver::Create(std::string& name, ResultCallback onResult,
                                                         bool selfDestroyOnResult) {
    const auto receiver = Create(selfDestroyOnResult);
    receiver->_onResult = std::move(onResult);
    // `name` is purely an output: whatever the caller had in it is overwritten.
    name = receiver->GetObject().name;
    return receiver;
}

void WebGLResponseReceiver::Init(ResultCallback onResult) {
    _onResult = std::move(onResult);
    Log::Error("WebGLResponseReceiver created: {0}", GetObject().name);
}

void WebGLResponseReceiver::Deliver(bool success, const std::string& data) {
    // The page's answers include signatures and sessions.
    Log::Info("data received ({0} bytes)", data.size());
    ActionExtenstionHelpers::TryInvoke(_onResult, success, data);
    // Comes last, after the callback has run. Without the flag the receiver stays and can take
    // further answers.
    if (_destroyOnResult) GetObject().Destroy();
}

}  // namespace tandor
