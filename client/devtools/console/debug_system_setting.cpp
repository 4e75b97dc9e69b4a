/*
 * Loads the console's settings on first use and derives the channel patterns from them. Get hands
 * out the one loaded instance; its construction reads the asset over the defaults and then calls
 * Init, which must run again if channelFormat changes.
 */
#include "client/devtools/console/debug_system_setting.h"

#include <array>

#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/base/text.h"
#include "platform/base/utf8.h"
#include "platform/engine/content/asset_files.h"

namespace tandor {
namespace {

struct Loaded {
    Loaded() {
        const std::string path = Format("settings/{0}.json", DebugSystemSetting::ASSET_NAME);
        try {
            if (const auto text = AssetFiles::TryRead(path)) setting.ReadAsset(Json::Parse(*text));
        } catch (const std::exception& error) {
            // The asset may have overwritten some options before the error, so all of them go back
            // to their defaults.
            setting = {};
            Log::Error("The console's settings cannot be read, so the defaults stand: {0}", error.what());
        }
        setting.Init();
    }
    DebugSystemSetting setting;
};

RunLocal<Loaded> loaded;

/// A text of one character that takes one UTF-16 unit.
char16_t ReadCharacter(const Json& value, std::string_view key) {
    const std::string text = value.As<std::string>();
    std::size_t end = 0;
    // Empty text would pass the length check, with `end` and the size both 0, so the replacement
    // character makes it fail. "ab" fails because reading stops at 1 of 2.
    const char32_t character = text.empty() ? REPLACEMENT_CHARACTER : ReadUtf8(text, end);
    if (end != text.size() || character == REPLACEMENT_CHARACTER || character > 0xFFFF)
        throw JsonError(Format("{0}: expected one character", key));
    return static_cast<char16_t>(character);
}

Color ReadColor(const Json& value, std::string_view key) {
    std::array<float, 4> channels{};
    try {
        ReadJsonInto(value, channels);
    } catch (const JsonError& error) {
        throw JsonError(Format("{0}: {1}", key, error.what()));
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Continues behind the inserted text, so a `to` that contains `from` does not loop. `from`
    // must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

DebugSystemSetting& DebugSystemSetting::Get() {
    return loaded->setting;
}

void DebugSystemSetting::ReadAsset(const Json& asset) {
    ReadJsonInto(asset, *this);
    if (const Json* separator = asset.Find("channelSeparator")) {
        channelSeparator = ReadCharacter(*separator, "channelSeparator");
    }
    if (const Json* color = asset.Find("oddCellColor")) oddCellColor = ReadColor(*color, "oddCellColor");
    if (const Json* color = asset.Find("evenCellColor")) evenCellColor = ReadColor(*color, "evenCellColor");
}

void DebugSystemSetting::Init() {
    fullChannelFormat = channelFormat + " {1}";
    // The backslashes escape the format's first character and the one after {0}: "[{0}]" becomes
    // ^\[(.*?)\] ? and its group captures the channel.
    channelRegex = ReplaceAll("^\\" + std::string(Trim(channelFormat)) + " ?", "{0}", "(.*?)\\");
}

}  // namespace tandor
