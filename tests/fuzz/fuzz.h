#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

/// What each target defines: it works the input and requires its properties of the results.
void fuzz(FuzzedDataProvider& input);

/// Ends the run in a way that makes the fuzzer keep the input.
#define REQUIRE(...) ((__VA_ARGS__) ? void() : propertyBroken(__FILE__, __LINE__, #__VA_ARGS__))

[[noreturn]] inline void propertyBroken(const char* file, int line, const char* property) {
    std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, property);
    std::abort();
}
