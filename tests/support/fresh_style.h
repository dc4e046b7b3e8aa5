#pragma once

#include <memory>

#include "style/style.h"

/// Makes `theStyle` what it is when the module has just been loaded.
inline void resetStyle() {
    std::destroy_at(theStylePtr);
    std::construct_at(theStylePtr);
}
