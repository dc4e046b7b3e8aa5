#pragma once

#include "support/seams.h"

/// What a static object of the probe's sees of the module's own.
struct Sight {
    bool app = false;
    bool style = false;
    bool attached = false;

    bool operator==(const Sight&) const = default;
};

/// Seen before the application object, between it and the style, and after the style, in that order.
struct Sights {
    Sight at[3];
};

/// What the probe module offers its host.
struct Probe {
    Seams* seams;
    Sights whileLoading;
    /// Where the host wants to be told of the unload, or null.
    Sights* whileUnloading;

    bool (*attached)();
    bool (*loadStyle)(const char* dir);
    /// Creates every font, with `scale` pixels to a unit of size.
    void (*createFonts)(float scale);
    /// The width of ten digits in each of the two icon fonts.
    std::pair<LONG, LONG> (*iconWidths)();
    void (*installHook)();
    char (*decimalPoint)();
    /// The decimal point with which the module writes on the calling thread.
    char (*writtenPoint)();
    /// Does what else makes the module keep memory: a locale object, a long text, an exception.
    void (*useTheRest)();
};

/// The probe's one export.
inline constexpr char kProbeEntry[] = "ralqProbe";
using ProbeEntry = Probe* (*)();
