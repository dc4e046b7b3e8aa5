#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "lock/mutex.h"
#include "platform/afx/gdi.h"
#include "style/style_slots.h"

namespace pugi {
class xml_node;
}

/// One slot of the font table: what a font is to be and, once created, the font itself.
/// It takes no lock: hold `theStyleLock` around its use while another thread may load a style.
struct StyleFont {
    /// Replaces the slot's font by one of its face, weight and `PixelHeight`, and measures the digits in it.
    /// When the system refuses the font, `m_font` holds no system font and the digits are measured in the
    /// screen's own. Throws `CResourceException` when there is no screen context, and `std::bad_alloc`.
    void Create();

    /// The size times `Style::GetScale` of `theStyle`, raised to the next whole pixel unless its fraction is
    /// below 0.01. It is 12 for anything less, and for what is no number or does not fit.
    [[nodiscard]] std::int32_t PixelHeight() const;

    /// Deletes the created font, if there is one. `m_digitExtent` stays.
    void ReleaseFont() noexcept { m_font.reset(); }

    /// Before scaling: `Style::GetScale` pixels to the unit.
    float m_fontSize = 19.0f;
    /// Bounds for users that vary the size; `Create` does not apply them.
    float m_minFontSize = 0.0f;
    float m_maxFontSize = 1000.0f;
    /// UTF-8. An empty or unknown face gives a sans-serif one.
    std::string m_faceName;
    std::int32_t m_weight = 400;
    /// The size of "0123456789" in the font last created; 0 by 0 before that, or if measuring failed.
    SIZE m_digitExtent{};
    std::unique_ptr<CFont> m_font;
};

/// The colours and fonts in which the overlays are drawn. Users read the tables of `theStyle` directly.
///
/// `Load`, `ReadXml` and `SetDefaults` hold `theStyleLock` throughout; whoever does anything else while
/// another thread may be in one of them holds it too. When memory runs out, `std::bad_alloc` passes
/// through and what was set until then stays set. Paths are in the system code page and are written with
/// backslashes on every system.
class Style {
public:
    /// Colours are 0xAARRGGBB, and every one that the style writes has this alpha.
    static constexpr std::uint32_t kOpaque = 0xFF000000;
    /// The size bounds of a font for which nothing names others.
    static constexpr float kMinFontSize = 8.0f;
    static constexpr float kMaxFontSize = 23.0f;

    /// An empty style: every colour is 0 but the white `BodyBackground`.
    Style() noexcept;
    Style(const Style&) = delete;
    Style& operator=(const Style&) = delete;
    ~Style();

    /// Lays a style file under `dir` (not null; empty for the current directory) over `theStyle`:
    /// "style\0\style.xml" when the body background in force is dark, else "style\1\style.xml". A style
    /// without defaults first gets those for white. False, with nothing of the file applied, when it is
    /// missing or malformed.
    static bool Load(const char* dir);

    /// Lays the style file at `path` over this style and records its folder, even of a file that is missing
    /// or malformed. Such a file changes no colour and no font, and gives false.
    bool ReadXml(const char* path);

    /// Applies the colour entries below `node`, at any depth. An entry's id is the name of the element
    /// around it; directly in `node` it is `id` or, if that is empty, the entry's own "id" attribute.
    void ReadColors(pugi::xml_node node, const std::string& id);

    /// As `ReadColors`, for font entries, but a group's name also reaches the entries that follow it.
    void ReadFonts(pugi::xml_node node, std::string id);

    /// The `StyleColor` that an entry of the kind "background", "foreground" or "pen" names, the
    /// `StyleFontSlot` that one of the kind "font" names, or -1. Case counts.
    [[nodiscard]] static std::int32_t IndexOf(const char* kind, const char* id) noexcept;

    /// Fills the tables with the light or the dark defaults, as suits `background` (its alpha is
    /// ignored), and registers the icon font in `m_baseFolder` for this process.
    void SetDefaults(std::uint32_t background);

    /// Describes a slot's font anew and deletes the one that it had created.
    void SetFont(StyleFontSlot slot, const std::string& face, float size, std::int32_t weight, float minSize,
                 float maxSize);

    /// Gives one face to the default and the small font and to their bold forms.
    void SetFontFamily(const std::string& face, float size, float smallSize);

    /// Whether the mean of the body background's red, green and blue is below 128.
    [[nodiscard]] bool IsDark() const noexcept;

    /// Pixels to a unit of font size: 0.75 at 96 pixels per inch. The screen is asked until it gives a
    /// density, then never again. Throws `CResourceException` when there is no screen context.
    float GetScale();

    /// Deletes the created fonts of `theStyle`. Does nothing before its defaults are set.
    static void ReleaseFonts() noexcept;

    /// Whether `theStyle` is built and not yet destroyed. Any static object may ask.
    [[nodiscard]] static bool Exists() noexcept;

    /// Whether the defaults have been set.
    bool m_loaded = false;
    /// What `GetScale` computed, or 0. Atomic, as threads may compute it at once without the lock.
    std::atomic<float> m_scale = 0.0f;
    /// Indexed by `StyleColor`.
    std::array<std::uint32_t, kStyleColorCount> m_colors{};
    /// The folder of the current style file.
    std::string m_styleFolder;
    /// The "style" folder of the last load.
    std::string m_baseFolder;
    /// Indexed by `StyleFontSlot`.
    std::array<StyleFont, kStyleFontCount> m_fonts;
};

/// The module's one style: built after `theApp` and destroyed before it.
extern Style theStyle;
inline constexpr Style* theStylePtr = &theStyle;
extern constinit lock::Mutex theStyleLock;
