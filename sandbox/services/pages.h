#pragma once

#include <string>

#include "sandbox/http/message.h"

namespace tandor::sandbox {

/// A page for the system browser, marked as local. Both texts are HTML.
Response Page(const std::string& title, const std::string& content);

std::string EscapeHtml(const std::string& text);

}  // namespace tandor::sandbox
