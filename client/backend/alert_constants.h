#pragma once

namespace tandor {

/// The texts that alerts share.
struct AlertConstants {
    static constexpr const char* DefaultErrorMessage = "Sorry, something went wrong. Please, refresh the page.";
};

}  // namespace tandor
