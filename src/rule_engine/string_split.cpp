/*
 * Splits a text into numbers. `countPieces` fixes the number of results, storage of that size is
 * made, and `readPieces` fills it while `takePiece` eats the text from the front. Counting and
 * reading must agree on what a piece is, since the reader goes by the count and not by the end of
 * the text.
 */
#include <algorithm>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/crt/parse.h"
#include "rule_engine/smart_string.h"

namespace {

/// Separators after a zero byte are not counted.
std::size_t countPieces(std::string_view text, char separator) {
    if (text.empty())
        return 0;
    const auto separators = static_cast<std::size_t>(std::ranges::count(beforeZero(text), separator));
    // "1,2" and "1,2," both give 2 pieces, while "," gives 1, an empty one.
    return text.ends_with(separator) ? separators : separators + 1;
}

/// Takes the next piece, and the separator after it, off the text.
std::string_view takePiece(std::string_view& text, char separator) {
    const std::string_view piece(text.begin(), std::ranges::find(text, separator));
    // A last piece may have no separator after it, so the removal stops at the end; further calls
    // then give empty pieces.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

/// As `toInt` reads a signed number and `toUInt` an unsigned one, cut to the width of `T`.
template <class T>
T readNumber(std::string_view piece) {
    if constexpr (std::is_signed_v<T>)
        return crt::parseInteger<T>(piece, 10);
    else
        return static_cast<T>(crt::parseInteger<std::uint32_t>(piece, 0));
}

template <class T>
void readPieces(std::string_view text, char separator, std::span<T> numbers) {
    for (T& number : numbers)
        number = readNumber<T>(takePiece(text, separator));
}

// Numbers wider than 16 bits keep their low half: 65537 becomes 1.
std::vector<std::uint16_t> readUShorts(std::string_view text, char separator) {
    std::vector<std::uint16_t> numbers(countPieces(text, separator));
    readPieces(text, separator, std::span(numbers));
    return numbers;
}

}  // namespace

template <class T>
SmartArray<T> SmartString::splitArray(char separator) const noexcept {
    // Each piece takes up at least one character of the text, so the count cannot exceed
    // `kMaxLength`.
    const std::size_t count = countPieces(view(), separator);
    SmartArray<T> numbers;
    // `reserve` is a second try for the block.
    if (numbers.init(count) || numbers.reserve(count)) {
        readPieces(view(), separator, std::span(numbers.writableData(), count));
        numbers.setLength(count);
    }
    // Still empty if both tries failed.
    return numbers;
}

SmartArray<std::int32_t> SmartString::splitInts(char separator) const noexcept {
    return splitArray<std::int32_t>(separator);
}

SmartArray<std::uint32_t> SmartString::splitUInts(char separator) const noexcept {
    return splitArray<std::uint32_t>(separator);
}

std::vector<std::uint16_t> SmartString::splitUShorts(char separator) const {
    return readUShorts(view(), separator);
}

std::vector<KeyedValues> SmartString::splitKeyed(char itemSeparator, char valueSeparator) const {
    std::vector<KeyedValues> items(countPieces(view(), itemSeparator));
    View rest = slice(0, length());
    for (KeyedValues& item : items) {
        View values = takePiece(rest, itemSeparator);
        // Taking the key off leaves only the values. With ";" and "," the text "5,1,2;7" gives key
        // 5 with 1 and 2, then key 7 with no values.
        item.m_key = readNumber<std::uint32_t>(takePiece(values, valueSeparator));
        item.m_values = readUShorts(values, valueSeparator);
    }
    return items;
}
