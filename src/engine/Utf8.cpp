/*
 * Cuts text after a number of code points, stepping over them one by one with utf8proc.
 */
#include "engine/Utf8.h"

#include <algorithm>

#include <utf8proc.h>

namespace orvak {

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    utf8proc_ssize_t end = 0;
    for (; count > 0 && end < size; --count) {
        utf8proc_int32_t codePoint = 0;
        // An invalid byte gives a negative length; raising it to 1 keeps the loop moving.
        end += std::max<utf8proc_ssize_t>(utf8proc_iterate(bytes + end, size - end, &codePoint), 1);
    }
    return text.substr(0, static_cast<std::size_t>(end));
}

}  // namespace orvak
