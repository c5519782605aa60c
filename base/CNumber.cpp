/*
 * Reads a number from the front of a text and ignores what follows it. The integer readers share
 * one template that saturates, while strtodText takes the blanks and sign itself and leaves the
 * magnitude to std::from_chars, whose range errors become infinity or 0. No reader reports
 * failure, so a text without a number looks like a written 0.
 */
#include "base/CNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isCBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

size_t skipBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isCBlank(text[i])) ++i;
    return i;
}

// The atoi rule for any signed width; accumulates towards the sign so that the minimum is reachable.
template <typename T>
T readLeadingInteger(std::string_view text) {
    constexpr T kMin = std::numeric_limits<T>::min();
    constexpr T kMax = std::numeric_limits<T>::max();
    size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    T value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const T digit = static_cast<T>(text[i] - '0');
        if (negative) {
            // Tested before multiplying, so value stays within T. For int, after -214748364 the
            // limit for digit 8 is -214748364 and the minimum is reached; for digit 9 it is
            // -214748363, so kMin is returned.
            if (value < (kMin + digit) / 10) return kMin;
            value = static_cast<T>(value * 10 - digit);
        } else {
            if (value > (kMax - digit) / 10) return kMax;
            value = static_cast<T>(value * 10 + digit);
        }
    }
    return value;
}

// Decides an out-of-range magnitude from the matched text: a negative exponent is an underflow, a positive
// one, or none with a non-zero integer part, an overflow.
bool isOverflow(std::string_view matched, bool hex) {
    // In hexadecimal text 'e' is a digit, so only 'p' marks the exponent. "1e999" counts as an
    // overflow, "1e-999" does not.
    const size_t marker = matched.find_first_of(hex ? "pP" : "eE");
    if (marker != std::string_view::npos) {
        return marker + 1 >= matched.size() || matched[marker + 1] != '-';
    }
    for (char c : matched) {
        if (c == '.') break;
        if (c != '0') return true;
    }
    return false;
}

double readUnsignedDouble(std::string_view text) {
    bool hex = false;
    // std::from_chars accepts no 0x prefix, so it is cut, but only before a hexadecimal digit:
    // "0xg" keeps it and reads as decimal 0.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') &&
        (isHexDigit(text[2]) || (text[2] == '.' && text.size() > 3 && isHexDigit(text[3])))) {
        hex = true;
        text.remove_prefix(2);
    }
    // strtodText has already taken one sign and from_chars would accept another minus, so "--5"
    // stops here and gives 0.
    if (text.empty() || text[0] == '+' || text[0] == '-') return 0.0;
    double value = 0.0;
    const char* begin = text.data();
    const auto result =
        std::from_chars(begin, begin + text.size(), value, hex ? std::chars_format::hex : std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) return 0.0;
    if (result.ec == std::errc::result_out_of_range) {
        const std::string_view matched(begin, static_cast<size_t>(result.ptr - begin));
        return isOverflow(matched, hex) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

}  // namespace

int atoiText(std::string_view text) { return readLeadingInteger<int>(text); }

int64_t atolText(std::string_view text) { return readLeadingInteger<int64_t>(text); }

double strtodText(std::string_view text) {
    size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const double magnitude = readUnsignedDouble(text.substr(i));
    return negative ? -magnitude : magnitude;
}

int truncateToInt(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for values an
    // int cannot hold.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
