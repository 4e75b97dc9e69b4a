#pragma once

#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/engine/math.h"

namespace tandor {

/// Who the console is for: a developer sees the log list, a user a bug-report view.
enum class DebugUserRole : std::int32_t { User = 0, Developer = 1 };
BOOST_DESCRIBE_ENUM(DebugUserRole, User, Developer)

/// The console's options, from the settings asset "DebugSettings" (assets/settings/DebugSettings.json), whose members
/// replace these defaults. The asset writes the channel separator as a text of one character, and a colour as a list
/// of its red, green, blue and alpha, each from 0 to 1.
struct DebugSystemSetting {
    static constexpr const char* ASSET_NAME = "DebugSettings";
    static constexpr const char* mailTemplate = "mailto:?to={0}&subject={1}&body={2}";

    bool autoStartup = true;
    /// A production build starts the console only when this is set too: the console shows the whole log and its
    /// commands to whoever holds the device, so the players' build does not offer it unless asked to on purpose.
    bool startInProduction = false;
    DebugUserRole defaultRole = DebugUserRole::Developer;
    bool hideInHierarchy = true;
    bool useLogButton = true;
    bool showTimestamp = true;
    std::string timeFormat = "[hh:mm:ss.ff]  ";
    bool showLogChannel = true;
    std::string channelFormat = "[{0}]";
    char16_t channelSeparator = u',';
    bool showFPS = true;
    bool useRegexSearch = true;
    /// The text filter ignores letter case.
    bool regexIgnoreCase = true;
    bool useShareLogViaMail = true;
    std::string mailSubject;
    std::vector<std::string> mailRecipients;
    float treeViewOffset = 60;
    float windowWidth = 1, windowHeight = 1;
    float windowPosX = 0, windowPosY = 0;
    Color oddCellColor{0.149f, 0.149f, 0.149f, 1};
    Color evenCellColor{0.18f, 0.18f, 0.18f, 1};
    bool useCategoryColor = true;

    // Derived by `Init`.
    std::string fullChannelFormat;
    std::string channelRegex;

    /// Overwrites the options that the asset has keys for. Throws `JsonError`.
    void ReadAsset(const Json& asset);

    /// The one instance, loaded on first use and kept: the asset's, or the defaults when there is no asset. A malformed
    /// asset is reported, and the defaults stand in.
    static DebugSystemSetting& Get();

    void Init();
    Color GetCellColor(int index) const { return index % 2 != 0 ? oddCellColor : evenCellColor; }
    float GetTreeViewOffsetByLevel(int level) const { return treeViewOffset * static_cast<float>(level); }
};

// Only the options are read from the asset; the derived patterns are not. `ReadAsset` reads the separator and the
// colours itself.
BOOST_DESCRIBE_STRUCT(DebugSystemSetting, (),
                      (autoStartup, startInProduction, defaultRole, hideInHierarchy, useLogButton, showTimestamp,
                       timeFormat, showLogChannel, channelFormat, showFPS, useRegexSearch, regexIgnoreCase,
                       useShareLogViaMail, mailSubject, mailRecipients, treeViewOffset, windowWidth, windowHeight,
                       windowPosX, windowPosY, useCategoryColor))

}  // namespace tandor
