#include "client/devtools/console/debug_system_setting.h"

#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/base/text.h"
#include "platform/engine/content/asset_files.h"

namespace tandor {
namespace {

struct Loaded {
    Loaded() {
        const std::string path = Format("settings/{0}.json", DebugSystemSetting::ASSET_NAME);
        try {
            if (const auto text = AssetFiles::TryRead(path)) ReadJsonInto(Json::Parse(*text), setting);
        } catch (const std::exception& error) {
            setting = {};
            Log::Error("The console's settings cannot be read, so the defaults stand: {0}", error.what());
        }
        setting.Init();
    }
    DebugSystemSetting setting;
};

RunLocal<Loaded> loaded;

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

DebugSystemSetting& DebugSystemSetting::Get() {
    return loaded->setting;
}

void DebugSystemSetting::Init() {
    fullChannelFormat = channelFormat + " {1}";
    channelRegex = ReplaceAll("^\\" + std::string(Trim(channelFormat)) + " ?", "{0}", "(.*?)\\");
}

}  // namespace tandor
