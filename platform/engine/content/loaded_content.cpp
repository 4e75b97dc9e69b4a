/*
 * An item holds either a template or the bytes of a file, depending on the constructor that made
 * it, and asking for the other kind throws a ContentError that names the key.
 */
#include "platform/engine/content/loaded_content.h"

#include "platform/engine/content/content.h"

namespace tandor {

LoadedContent::LoadedContent(std::string key, Template build) : _key(std::move(key)), _build(std::move(build)) {}

// Copies of the item share this one string, so copying does not duplicate the file.
LoadedContent::LoadedContent(std::string key, std::string bytes)
    : _key(std::move(key)), _bytes(std::make_shared<const std::string>(std::move(bytes))) {}

const std::string& LoadedContent::Bytes() const {
    if (!_bytes) throw ContentError("The content '" + _key + "' is not a file");
    return *_bytes;
}

const Template& LoadedContent::Builder() const {
    if (!_build) throw ContentError("The content '" + _key + "' is not a template or scene");
    return _build;
}

}  // namespace tandor
