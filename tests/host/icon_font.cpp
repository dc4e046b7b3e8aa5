#include "host/icon_font.h"

#include <initializer_list>
#include <map>
#include <string_view>

namespace {

constexpr int kEm = 1000;
constexpr int kAscent = 800;
constexpr int kDescent = 200;
constexpr int kAdvance = 2 * kEm;

/// Big-endian 16-bit numbers; a 32-bit field is two of them.
std::string words(std::initializer_list<long long> values) {
    std::string bytes;
    for (const long long value : values)
        bytes += {static_cast<char>(value >> 8), static_cast<char>(value)};
    return bytes;
}

std::string zeros(std::size_t count) {
    return std::string(2 * count, '\0');
}

std::string nameTable() {
    const std::map<int, std::string_view> names = {
        {1, "Tarvo Icon UbrPlugin"}, {2, "Regular"}, {4, "Tarvo Icon UbrPlugin"}, {6, "TarvoIconUbrPlugin"}};
    std::string records = words({0, std::ssize(names), 6 + 12 * std::ssize(names)});
    std::string texts;
    for (const auto& [id, name] : names) {
        records += words({3, 1, 0x409, id, 2 * std::ssize(name), std::ssize(texts)});
        for (const char c : name)
            texts += words({c});
    }
    return records + texts;
}

}  // namespace

std::string makeIconFont() {
    // Glyph 0 is empty, and glyph 1 is the square that stands for all ten digits.
    const std::string square =
        words({1, 0, 0, 700, 700, 3, 0, 0x0101, 0x0101, 0, 0, 700, 0, 0, 700, 0, -700});
    const std::map<std::string, std::string> tables = {
        {"OS/2", words({1, kAdvance, 400, 5}) + zeros(17) + words({0, 1}) + zeros(8) +
                     words({0x40, '0', '9', kAscent, -kDescent, 0, kAscent, kDescent, 0, 1, 0, 0})},
        {"cmap", words({0, 1, 3, 1, 0, 12, 6, 30, 0, '0', 10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
        {"glyf", square},
        {"head", words({1, 0, 1, 0, 0, 0, 0x5F0F, 0x3CF5, 3, kEm}) + zeros(8) +
                     words({0, 0, 700, 700, 0, 8, 2, 0, 0})},
        {"hhea", words({1, 0, kAscent, -kDescent, 0, kAdvance, 0, 0, 700, 1}) + zeros(7) + words({2})},
        {"hmtx", words({kAdvance, 0, kAdvance, 0})},
        {"loca", words({0, 0, std::ssize(square) / 2})},
        {"maxp", words({1, 0, 2, 4, 1, 0, 0, 2}) + zeros(8)},
        {"name", nameTable()},
        {"post", words({3, 0}) + zeros(14)},
    };

    std::string directory = words({1, 0, std::ssize(tables), 128, 3, 16 * std::ssize(tables) - 128});
    std::string contents;
    for (const auto& [tag, table] : tables) {
        directory +=
            tag + words({0, 0, 0, 12 + 16 * std::ssize(tables) + std::ssize(contents), 0, std::ssize(table)});
        contents += table + zeros(table.size() % 4 / 2);
    }
    return directory + contents;
}
