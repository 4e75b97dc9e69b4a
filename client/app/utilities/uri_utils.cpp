/*
 * Joins a base address and a path, adding or dropping a slash as needed: "api" and "/v1" give
 * "api/v1".
 */
#include "client/app/utilities/uri_utils.h"

#include <stdexcept>

namespace tandor {

std::string UriUtils::Concat(std::string baseUri, std::string_view relativePath) {
    if (baseUri.empty() || relativePath.empty()) throw std::invalid_argument("An address needs a base and a path.");

    if (!baseUri.ends_with('/')) baseUri += '/';
    if (relativePath.starts_with('/')) relativePath.remove_prefix(1);
    return baseUri.append(relativePath);
}

}  // namespace tandor
