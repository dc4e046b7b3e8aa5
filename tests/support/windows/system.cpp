#include "support/system.h"

const char* commaLocale() {
    return "German";
}
