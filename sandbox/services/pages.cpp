/*
 * Builds the small HTML pages that the system browser shows, and answers the health checks with
 * plain text. Page puts a shared head and a closing note around its two texts without escaping
 * them, so callers must pass foreign text through EscapeHtml first.
 */
#include "sandbox/services/pages.h"

#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

constexpr const char* HEAD = R"(<!doctype html><meta charset="utf-8"><title>Tandor sandbox</title>
<meta name="viewport" content="width=device-width"><style>
body { background: #0B0A22; color: #F3F2FF; font: 18px Inter, sans-serif; display: grid; place-items: center; margin: 0; height: 100vh }
main { background: #181640; border: 2px solid #37337A; border-radius: 24px; padding: 32px 40px; max-width: 420px }
h1 { font-style: italic; margin-top: 0 }
small { color: #9B98CC }
button { display: block; width: 100%; margin: 12px 0; padding: 16px; border: 0; border-radius: 16px; font: inherit; font-weight: bold; background: #2DE2F5; cursor: pointer }
button.secondary { background: #37337A; color: inherit }
</style>)";

Response Alive(World&, const Request&, const std::string&) {
    return {.contentType = "text/plain", .body = "OK"};
}

Response Placeholder(World&, const Request&, const std::string& name) {
    // The name comes out of the requested path, so it is escaped before it becomes a title.
    return Page(EscapeHtml(name), "<p>With the live services, this link opens a page on the web.</p>");
}

}  // namespace

Response Page(const std::string& title, const std::string& content) {
    const std::string note = "<small>This page comes from the sandbox on your own computer.</small>";
    // The brackets make the right side a std::string first; without them, HEAD and the literal
    // after it would be two pointers, which cannot be added.
    return {.contentType = "text/html", .body = HEAD + ("<main><h1>" + title + "</h1>" + content + note + "</main>")};
}

// Writes markup characters by their code, so "<" becomes "&#60;". Quotes are included so that the
// result also fits inside an attribute. Other bytes pass unchanged, which keeps UTF-8 letters
// whole.
std::string EscapeHtml(const std::string& text) {
    std::string escaped;
    for (const char letter : text) {
        const bool isSpecial = std::string_view{"<>&\"'"}.find(letter) != std::string_view::npos;
        escaped += isSpecial ? "&#" + std::to_string(letter) + ";" : std::string(1, letter);
    }
    return escaped;
}

void AddPageRoutes(Router& router) {
    router.Add({"probe", "GET", "/probe", Alive});
    router.Add({"health", "GET", "/health", Alive});
    router.Add({"page", "GET", "/pages/{0}", Placeholder});
}

}  // namespace tandor::sandbox
