#pragma once

// Slow and obvious forms of the fast operations, to hold them against.

#include <string>
#include <string_view>

/// `replaceAll` as one replacement after another. Stops early once the text is too long for a value.
inline std::string replaceOneByOne(std::string text, std::string_view sought, std::string_view replacement) {
    for (std::size_t at = text.rfind(sought); at < text.size() && text.size() <= 0xFFFF;
         at = text.rfind(sought, at - 1)) {
        text.replace(at, sought.size(), replacement);
        if (at == 0)
            break;
    }
    return text;
}
