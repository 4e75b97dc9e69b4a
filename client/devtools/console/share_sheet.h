#pragma once

#include <string>
#include <vector>

namespace tandor {

/// What is handed to the system's share sheet.
struct ShareRequest {
    std::string body;
    std::vector<std::string> files;
    std::string link;
    std::string subject;
    std::string type = "text/plain";
    std::string chooserTitle;
};

/// The system's share sheet. A desktop has none, so what is shared is saved into the folder "Shared" of the profile's
/// data, and the console says where.
class ShareSheet {
public:
    /// The folder that it went to. Throws std::system_error when it cannot be written.
    static std::string Share(const ShareRequest& request);
    static std::string Folder();
};

}  // namespace tandor
