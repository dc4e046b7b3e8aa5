#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz.h"
#include "platform/crt/unicode.h"
#include "support/texts.h"

namespace {

SmartWString decode(const std::string& bytes) {
    return SmartWString::fromUtf8Bytes(bytes.c_str(), static_cast<std::int32_t>(bytes.size() + 1));
}

}  // namespace

void fuzz(FuzzedDataProvider& input) {
    const auto given = static_cast<char32_t>(input.ConsumeIntegralInRange<std::uint32_t>(0, 0x10FFFF));
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const SmartWString wide = decode(bytes);

    // A valid sequence is decoded, whatever stands before it.
    if (given < 0xD800 || given > 0xDFFF) {
        REQUIRE(decode(std::string(bytes).append(crt::encode<char>(given).view())).view() ==
                std::u16string(wide.view()).append(crt::encode<char16_t>(given).view()));
    }

    REQUIRE(wide.length() <= bytes.size() && wide.empty() == bytes.empty());
    REQUIRE(wide.data()[wide.length()] == 0);
    REQUIRE(SmartWString::fromUtf8(bytes.c_str()).view() == beforeZero(wide.view()));

    std::string valid;
    bool anyReplaced = false;
    bool anyPair = false;
    for (std::u16string_view rest = wide.view(); !rest.empty();) {
        const char32_t code = crt::takeCodePoint(rest);
        REQUIRE(code < 0xD800 || code > 0xDFFF);
        anyReplaced |= code == crt::kReplacementCharacter;
        anyPair |= code > 0xFFFF;
        valid += crt::encode<char>(code).view();
    }
    REQUIRE(anyReplaced || valid == bytes);
    REQUIRE(decode(valid).view() == wide.view());

    SmartString appended;
    REQUIRE(appended.appendWide(wide.data()));
    REQUIRE(anyPair || appended.view() == valid.c_str());
}
