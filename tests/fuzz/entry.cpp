/*
 * Wraps each libFuzzer input in a provider for the linked `fuzz`.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    fuzz(input);
    return 0;
}
