#pragma once

#define EXPORTED [[gnu::dllexport]]

/// Routes the calls of the system's function `name` to `seams.name`, and defines `real##name`. A DLL's
/// function is called through a pointer in the import table, so it is that pointer which is wrapped.
#define WRAP(Result, name, parameters, arguments)                                             \
    extern "C" Result(*__real___imp_##name) parameters;                                       \
    extern "C" Result(*__wrap___imp_##name) parameters;                                       \
    Result(*__wrap___imp_##name) parameters = [] parameters { return seams.name arguments; }; \
    static Result real##name parameters {                                                     \
        return __real___imp_##name arguments;                                                 \
    }
