#pragma once

#include <string>
#include <utility>

namespace tandor {

/// One store purchase, from its start to its outcome.
struct Purchase {
    /// The product's id at the store, and at the backend.
    std::string Sku;
    std::string ProductId;

    bool IsCompleted = false;
    bool IsSuccessful = false;
    std::string FailureReason;
    std::string PodReceiptId;

    void Complete(bool isSuccessful, std::string failureReason) {
        FailureReason = std::move(failureReason);
        IsCompleted = true;
        IsSuccessful = isSuccessful;
    }
    void SetPodReceiptId(std::string id) { PodReceiptId = std::move(id); }
};

}  // namespace tandor
