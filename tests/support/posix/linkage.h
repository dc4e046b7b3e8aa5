#pragma once

#define EXPORTED [[gnu::visibility("default")]]

/// Routes the calls of the layer's function `name` to `seams.name`, and defines `real##name`.
#define WRAP(Result, name, parameters, arguments) \
    extern "C" Result __real_##name parameters;   \
    extern "C" Result __wrap_##name parameters {  \
        return seams.name arguments;              \
    }                                             \
    static Result real##name parameters {         \
        return __real_##name arguments;           \
    }
