#include <pugixml.hpp>

#include <string_view>

#include "lock/guard.h"
#include "platform/crt/parse.h"
#include "platform/files.h"
#include "style/style.h"
#include "style/style_ids.h"

namespace {

/// How far the name of a group reaches.
enum class Reach { Contents, ContentsAndFollowing };

bool isColorKind(std::string_view name) {
    return name == kBackgroundKind || name == kForegroundKind || name == kPenKind;
}

bool isFontKind(std::string_view name) {
    return name == kFontKind;
}

/// Calls `apply(entry, slot)` for each entry below `top` that names a slot, in document order. Every node
/// that is no entry is a group. The walk follows the tree's own links: a file decides how deep it nests,
/// and must not decide how deep the host's stack gets.
void forEachEntry(pugi::xml_node top, const char* topId, Reach reach, auto isEntry, auto apply) {
    pugi::xml_node group = top;
    pugi::xml_node node = top.first_child();
    const char* groupId = topId;
    while (node || group != top) {
        if (!node) {
            const pugi::xml_node finished = group;
            group = finished.parent();
            node = finished.next_sibling();
            if (reach == Reach::ContentsAndFollowing)
                groupId = finished.name();
            else
                groupId = group == top ? topId : group.name();
        } else if (isEntry(node.name())) {
            const char* id = *groupId != '\0' ? groupId : node.attribute("id").as_string();
            if (const std::int32_t slot = Style::IndexOf(node.name(), id); slot >= 0)
                apply(node, slot);
            node = node.next_sibling();
        } else {
            group = node;
            groupId = group.name();
            node = group.first_child();
        }
    }
}

/// A file means the same in every locale, which pugixml's `as_float` does not give.
float readSize(pugi::xml_attribute attribute) {
    return static_cast<float>(crt::parseDouble(attribute.as_string(), "."));
}

}  // namespace

bool Style::Load(const char* dir) {
    const lock::Guard guard(theStyleLock);
    Style& style = *theStylePtr;
    // A copy, as `dir` may be one of the style's own folders.
    std::string path = dir;

    style.m_baseFolder = path.empty() ? "style" : path + "\\style";
    if (!style.m_loaded)
        style.SetDefaults(0xFFFFFF);

    if (!path.empty() && !path.ends_with('\\'))
        path += '\\';
    path += style.IsDark() ? R"(style\0\style.xml)" : R"(style\1\style.xml)";
    return style.ReadXml(path.c_str());
}

bool Style::ReadXml(const char* path) {
    const lock::Guard guard(theStyleLock);
    pugi::xml_document document;
    const auto file = platform::findFile(path);
    const bool parsed = file && document.load_file(file->c_str(), pugi::parse_default, pugi::encoding_auto);

    if (const std::size_t separator = std::string_view(path).rfind('\\'); separator != std::string_view::npos)
        m_styleFolder.assign(path, separator);
    if (!parsed)
        return false;

    const pugi::xml_node root = document.first_child();
    if (std::string_view(root.name()) == "color") {
        ReadColors(root, {});
        return true;
    }
    for (const pugi::xml_node child : root.children()) {
        const std::string_view name = child.name();
        if (name == "color")
            ReadColors(child, {});
        else if (name == "fonts")
            ReadFonts(child, {});
    }
    return true;
}

void Style::ReadColors(pugi::xml_node node, const std::string& id) {
    forEachEntry(node, id.c_str(), Reach::Contents, isColorKind,
                 [this](pugi::xml_node entry, std::int32_t slot) {
                     m_colors[static_cast<StyleColor>(slot)] =
                         crt::parseInteger<std::uint32_t>(entry.text().as_string(), 16) | kOpaque;
                 });
}

// By value, as `id` may be the name of a face that the entries replace.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Style::ReadFonts(pugi::xml_node node, std::string id) {
    const auto apply = [this](pugi::xml_node entry, std::int32_t slot) {
        const pugi::xml_attribute min = entry.attribute("min");
        const pugi::xml_attribute max = entry.attribute("max");
        SetFont(static_cast<StyleFontSlot>(slot), entry.text().as_string(), readSize(entry.attribute("size")),
                400, min ? readSize(min) : kMinFontSize, max ? readSize(max) : kMaxFontSize);
    };
    forEachEntry(node, id.c_str(), Reach::ContentsAndFollowing, isFontKind, apply);
}

std::int32_t Style::IndexOf(const char* kind, const char* id) noexcept {
    const std::string_view soughtKind = kind;
    const std::string_view soughtId = id;
    for (const StyleId& known : kStyleIds) {
        if (known.id == soughtId && known.kind == soughtKind)
            return known.slot;
    }
    return -1;
}
