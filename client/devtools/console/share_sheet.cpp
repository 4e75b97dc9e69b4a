/*
 * Saves a share request as files in a folder named after the local time, to the millisecond, and
 * returns that folder's path.
 */
#include "client/devtools/console/share_sheet.h"

#include "client/devtools/console/console_log.h"
#include "platform/base/files.h"
#include "platform/engine/storage/profile.h"

namespace tandor {

std::string ShareSheet::Folder() {
    return Profile::DataFolder() + "/Shared";
}

std::string ShareSheet::Share(const ShareRequest& request) {
    const std::string folder = Folder() + "/" + FormatLocalTime("yyyy-MM-dd_HH-mm-ss-fff");
    if (!request.body.empty() || !request.link.empty()) {
        WriteFileAtomically(folder + "/shared.txt", request.body + (request.link.empty() ? "" : "\n" + request.link));
    }
    for (const std::string& path : request.files) {
        const auto bytes = ReadFile(path);
        // A file that cannot be read is left out, and the rest are still saved.
        if (!bytes) continue;
        // Keeps what follows the last slash. Without a slash, npos + 1 wraps to 0 and the whole
        // path is the name.
        WriteFileAtomically(folder + "/" + path.substr(path.find_last_of('/') + 1), *bytes);
    }
    return folder;
}

}  // namespace tandor
