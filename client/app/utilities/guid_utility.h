#pragma once

#include <string>

namespace tandor {

/// Makes ids of five hexadecimal numbers: the time, then four that cannot be guessed.
class GUIDUtility {
public:
    /// Fit to be a secret, so never log it.
    static std::string generateGUID();

    /// The id stored on this device, made first when there is none or a new one is asked for.
    static std::string getUniqueID(bool generateNewID);
};

}  // namespace tandor
