#pragma once

namespace tandor {

/// The same in every locale.
char32_t ToCapital(char32_t character);

}  // namespace tandor
