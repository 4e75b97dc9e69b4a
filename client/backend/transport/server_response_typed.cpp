/*
 * Writes the log line for a reply that Deserialize could not parse: the parser's error and the
 * reply's length.
 */
#include "client/backend/transport/server_response_typed.h"

#include "platform/base/log.h"

namespace tandor {

std::string DescribeReply(std::string_view reply) {
    return Format("{0} bytes", reply.size());
}

void LogUnreadableReply(const JsonError& error, std::string_view reply) {
    Log::Error("Parsing error {0} for response [{1}] happened", error.what(), DescribeReply(reply));
}

}  // namespace tandor
