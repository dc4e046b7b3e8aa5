#pragma once

namespace platform {

/// The order in which the module's static objects are built; they are destroyed in the reverse order.
/// Each one that runs code to begin or to end names its rank with `[[gnu::init_priority(rank)]]`, so the
/// order does not depend on how the files are linked.
enum StaticOrder {
    kRuntimeRank = 1000,
    kPlatformRank = 2000,
    kApplicationRank = 3000,
    kStyleRank = 4000,
    kAttachRank = 5000,
};

}  // namespace platform
