// The module reads numbers by itself; the C library, in the "C" locale, has to agree.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz.h"
#include "support/texts.h"

void fuzz(FuzzedDataProvider& input) {
    const int base = input.PickValueInArray({0, 2, 8, 10, 16, 36});
    const std::string content = input.ConsumeRemainingBytesAsString();
    const SmartString value = text(content);

    const double expected = std::strtod(content.c_str(), nullptr);
    if (std::isnan(expected))
        REQUIRE(std::isnan(value.toDouble()));
    else
        REQUIRE(std::bit_cast<std::uint64_t>(value.toDouble()) == std::bit_cast<std::uint64_t>(expected));

    REQUIRE(value.toInt() ==
            std::clamp<long long>(std::strtoll(content.c_str(), nullptr, 10), INT32_MIN, INT32_MAX));
    // Newer C libraries take this prefix, which the module must not.
    if (content.find("0b") == std::string::npos && content.find("0B") == std::string::npos)
        REQUIRE(value.toUInt64Base(base) == std::strtoull(content.c_str(), nullptr, base));
}
