#pragma once

#include <string>

namespace tandor {

/// Makes ids of five hexadecimal numbers: the time, then four that cannot be guessed.
class GUIDUtility {
public:
    /// Fit to be a secret, so never log it.
    static std::string generateGUID();
};

}  // namespace tandor
