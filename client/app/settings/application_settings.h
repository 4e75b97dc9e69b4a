#pragma once

#include <string>

#include "client/app/utilities/version.h"
#include "platform/base/describe.h"

namespace tandor {

/// Which variant of the client this is. The desktop program is the phone build.
BOOST_DEFINE_ENUM_CLASS(BuildPlatform, Phone, Editor, Browser)

/// The web pages that are the same in every environment.
struct FixedLinks {
    std::string webSite;
    std::string playerGuide;
    std::string feedbackForm;
    std::string socialMedia;
    std::string community;
    /// Ends in a parameter that takes the wallet's public key.
    std::string deleteAccountForm;
    /// The phone's app store; ends in a parameter that takes the application id.
    std::string storePage;
};
BOOST_DESCRIBE_STRUCT(FixedLinks, (),
                      (webSite, playerGuide, feedbackForm, socialMedia, community, deleteAccountForm, storePage))

/// What the build says about itself, in settings/application.json.
struct ApplicationSettings {
    Version version;
    BuildPlatform platform = BuildPlatform::Phone;
    /// How the app stores know this client.
    std::string applicationId;
    FixedLinks links;

    /// Read once a run. Throws, naming the file and the field, when it is malformed.
    static const ApplicationSettings& Get();
};
BOOST_DESCRIBE_STRUCT(ApplicationSettings, (), (version, platform, applicationId, links))

}  // namespace tandor
