/*
 * Capitalises ASCII letters by arithmetic and other characters through a fixed UTF-8 locale, or
 * leaves them unchanged without it.
 */
#include "platform/engine/text/utf8.h"

#include <clocale>
#include <cwctype>

namespace tandor {

char32_t ToCapital(char32_t character) {
    if (character >= 'a' && character <= 'z') return character - 'a' + 'A';
    static const locale_t UNICODE = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return UNICODE ? towupper_l(character, UNICODE) : character;
}

}  // namespace tandor
