#pragma once

#include <optional>
#include <string>

#include "sandbox/state/database.h"

// The app store. A transaction is "deferred" until it is paid, then "open" until it is "closed".
namespace tandor::sandbox {

struct World;

/// The transaction that the store wrote this receipt for, if it did.
std::optional<Row> VerifyStoreReceipt(World& world, const std::string& receipt);

/// Notes the pod that the backend has stored for a transaction. In the style of store whose purchases the client does
/// not confirm, this also closes it.
void RecordDelivery(World& world, const Row& purchase, const std::string& podReceiptId);

}  // namespace tandor::sandbox
