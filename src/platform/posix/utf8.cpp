#include <cstdint>
#include <string_view>

#include "platform/crt/unicode.h"
#include "platform/win32.h"

namespace {

/// Takes one sequence off a text that is not empty. An invalid one ends where it shows itself to be: at
/// its second byte when that makes it overlong, a surrogate or too large, or before a byte that does not
/// continue it.
char32_t takeSequence(std::string_view& bytes) {
    const auto take = [&bytes] {
        const char32_t byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        return byte;
    };
    const char32_t lead = take();
    if (lead < 0x80)
        return lead;
    if (lead < 0xC2 || lead > 0xF4)
        return crt::kReplacementCharacter;

    const int trailCount = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    constexpr char32_t kLeastCode[] = {0, 0x80, 0x800, 0x10000};
    char32_t code = lead & (0x3FU >> trailCount);
    for (int left = trailCount - 1; left >= 0; --left) {
        if (bytes.empty() || (bytes.front() & 0xC0) != 0x80)
            return crt::kReplacementCharacter;
        code = code << 6 | (take() & 0x3F);
        const char32_t least = code << 6 * left;
        if (least < kLeastCode[trailCount] || least > 0x10FFFF || (least >= 0xD800 && least <= 0xDFFF))
            return crt::kReplacementCharacter;
    }
    return code;
}

}  // namespace

int MultiByteToWideChar(UINT, DWORD, const char* bytes, int byteCount, WCHAR* units, int unitCount) {
    std::string_view rest(bytes, static_cast<std::size_t>(byteCount));
    const bool measuring = unitCount == 0;
    const int limit = measuring ? INT32_MAX : unitCount;
    int count = 0;
    while (!rest.empty()) {
        const auto encoded = crt::encode<WCHAR>(takeSequence(rest));
        for (const WCHAR unit : encoded.view()) {
            if (count == limit)
                return 0;
            if (!measuring)
                units[count] = unit;
            ++count;
        }
    }
    return count;
}
