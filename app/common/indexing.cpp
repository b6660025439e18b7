/*
 * Builds string keys so that a new one can be made between two existing ones. A key is an integer
 * part, whose first character gives its length, followed by an optional base-62 fraction.
 * generateKeyBetween validates its bounds, prefers a bare integer that fits between them, and
 * otherwise has midpoint find a fraction. generateNKeysBetween chains such steps, each new key
 * becoming a bound for the next.
 */
#include "app/common/indexing.h"

#include <algorithm>
#include <string_view>

namespace common {

namespace {

// The digits stand in ascending byte order, which makes plain string comparison agree with their
// values.
constexpr std::string_view kDigits =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kSmallestInteger = "A00000000000000000000000000";

int digitValue(char digit)
{
    return static_cast<int>(kDigits.find(digit));
}

// The length includes the head: 2 for 'a' up to 27 for 'z', and 2 for 'Z' up to 27 for 'A'. Longer
// integers therefore lie further from the middle: "b00" sorts after "az", and "Yzz" before "Z0".
std::size_t integerLength(char head)
{
    if (head >= 'a' && head <= 'z')
        return static_cast<std::size_t>(head - 'a' + 2);
    if (head >= 'A' && head <= 'Z')
        return static_cast<std::size_t>('Z' - head + 2);
    throw OrderKeyError("Invalid order key head: " + std::string(1, head));
}

std::string integerPart(const std::string& key)
{
    const std::size_t length = integerLength(key.at(0));
    if (length > key.size())
        throw OrderKeyError("Invalid order key: " + key);
    return key.substr(0, length);
}

void validateInteger(const std::string& integer)
{
    if (integer.size() != integerLength(integer.at(0)))
        throw OrderKeyError("Invalid integer part of order key: " + integer);
}

void validateKey(const std::string& key)
{
    if (key.empty() || key == kSmallestInteger)
        throw OrderKeyError("Invalid order key: " + key);
    const std::string integer = integerPart(key);
    // A fraction ending in '0' would leave gaps that cannot be filled: no string sorts between
    // "a1" and "a10".
    if (key.size() > integer.size() && key.back() == '0')
        throw OrderKeyError("Invalid order key: " + key);
}

// Adds one to the integer part where it stands; false past the largest integer ("z" and 26
// "z" digits), which leaves it unchanged.
bool stepIntegerUp(std::string& integer)
{
    validateInteger(integer);
    bool carry = true;
    // The carry runs from the last digit and stops short of the head at index 0: "b0z" becomes
    // "b10".
    for (std::size_t i = integer.size() - 1; carry && i > 0; --i) {
        const int value = digitValue(integer[i]) + 1;
        carry = value == static_cast<int>(kDigits.size());
        integer[i] = carry ? '0' : kDigits[static_cast<std::size_t>(value)];
    }
    if (!carry)
        return true;
    char& head = integer[0];
    if (head == 'Z') {
        integer = "a0";
        return true;
    }
    if (head == 'z') {
        // The carry has turned each digit into '0', so filling in the top digit restores the
        // integer.
        integer.replace(1, std::string::npos, integer.size() - 1, kDigits.back());
        return false;
    }
    ++head;
    // The length has to follow the new head: "az" grows to "b00", while "Yzz" shrinks to "Z0".
    if (head > 'a')
        integer.push_back('0');
    else
        integer.pop_back();
    return true;
}

// Adds one to the integer part; absent past the largest integer.
std::optional<std::string> incrementInteger(const std::string& integer)
{
    std::string next = integer;
    if (!stepIntegerUp(next))
        return std::nullopt;
    return next;
}

// Subtracts one from the integer part; absent below the smallest integer.
std::optional<std::string> decrementInteger(const std::string& integer)
{
    validateInteger(integer);
    char head = integer[0];
    std::string digits = integer.substr(1);
    bool borrow = true;
    for (auto it = digits.rbegin(); borrow && it != digits.rend(); ++it) {
        const int value = digitValue(*it) - 1;
        borrow = value == -1;
        *it = borrow ? kDigits.back() : kDigits[static_cast<std::size_t>(value)];
    }
    if (!borrow)
        return head + digits;
    if (head == 'a')
        return std::string("Zz");
    if (head == 'A')
        return std::nullopt;
    --head;
    // The mirror of stepping up: "Z0" grows to "Yzz", while "b00" shrinks to "az".
    if (head < 'Z')
        digits.push_back(kDigits.back());
    else
        digits.pop_back();
    return head + digits;
}

// A fraction strictly between a and b (b absent: no upper bound); neither ends in "0".
std::string midpoint(const std::string& a, const std::optional<std::string>& b)
{
    if (b && a >= *b)
        throw OrderKeyError("Second order key must be greater than the first: " + a + ", " + *b);
    if ((!a.empty() && a.back() == '0') || (b && !b->empty() && b->back() == '0'))
        throw OrderKeyError("Trailing zeros are not allowed: " + a + ", " + b.value_or(""));
    if (b) {
        // Skips the shared prefix, counting a missing digit of a as '0'. For "" and "01" the
        // prefix is "0", and the recursion on "" and "1" gives "0V", so the result is "00V".
        std::size_t n = 0;
        while (n < b->size() && (n < a.size() ? a[n] : '0') == (*b)[n])
            ++n;
        if (n > 0) {
            const std::string restA = n < a.size() ? a.substr(n) : std::string();
            return b->substr(0, n) + midpoint(restA, b->substr(n));
        }
    }
    const int digitA = a.empty() ? 0 : digitValue(a[0]);
    // An open upper bound counts as 62, one past the top digit, so an empty a without a bound
    // yields digit 31, 'V'.
    const int digitB = b ? digitValue((*b)[0]) : static_cast<int>(kDigits.size());
    if (digitB - digitA > 1)
        return std::string(1, kDigits[static_cast<std::size_t>((digitA + digitB + 1) / 2)]);
    // The first digits are neighbours here. The first digit of a longer b sorts above a and below
    // b: "1" and "25" give "2".
    if (b && b->size() > 1)
        return b->substr(0, 1);
    const std::string restA = a.empty() ? std::string() : a.substr(1);
    // With no such digit to use, a's own digit stays and the rest only has to exceed a's rest: "1"
    // and "2" give "1V".
    return kDigits[static_cast<std::size_t>(digitA)] + midpoint(restA, std::nullopt);
}

} // namespace

std::optional<std::string> Indexing::generateKeyBetween(const std::optional<std::string>& a,
                                                        const std::optional<std::string>& b) const
{
    if (a)
        validateKey(*a);
    if (b)
        validateKey(*b);
    if (a && b && *a >= *b)
        throw OrderKeyError("Second order key must be greater than the first: " + *a + ", " + *b);
    if (!a && !b)
        return std::string("a0");
    if (!a) {
        const std::string integer = integerPart(*b);
        const std::string fraction = b->substr(integer.size());
        if (integer == kSmallestInteger)
            return integer + midpoint("", fraction);
        // When b has a fraction, its bare integer already sorts below it: "a1V" gives "a1".
        if (integer < *b)
            return integer;
        return decrementInteger(integer);
    }
    const std::string integerA = integerPart(*a);
    const std::string fractionA = a->substr(integerA.size());
    if (!b) {
        if (auto next = incrementInteger(integerA))
            return next;
        return integerA + midpoint(fractionA, std::nullopt);
    }
    const std::string integerB = integerPart(*b);
    if (integerA == integerB)
        return integerA + midpoint(fractionA, b->substr(integerB.size()));
    const auto next = incrementInteger(integerA);
    if (!next)
        return std::nullopt;
    // The next integer can be b itself. For "a1" and "a2" it is, so a's fraction is extended
    // instead, giving "a1V".
    if (*next < *b)
        return next;
    return integerA + midpoint(fractionA, std::nullopt);
}

std::vector<std::string> Indexing::generateNKeysBetween(const std::optional<std::string>& a,
                                                        const std::optional<std::string>& b,
                                                        int n) const
{
    std::vector<std::string> keys;
    if (n < 1)
        return keys;
    // Each step can only fail at the very top of the key space, which no caller reaches.
    const auto keyOrThrow = [this](const std::optional<std::string>& lower,
                                   const std::optional<std::string>& upper) {
        auto key = generateKeyBetween(lower, upper);
        if (!key)
            throw OrderKeyError("No order key after: " + lower.value_or(""));
        return *key;
    };
    keys.reserve(static_cast<std::size_t>(n));
    if (!b) {
        keys.push_back(keyOrThrow(a, std::nullopt));
        for (int i = 1; i < n; ++i) {
            // After a key without a fraction comes its integer plus one, which is stepped in
            // place: long lists are keyed by the ten thousand.
            std::string next = keys.back();
            const bool bare = next.size() == integerLength(next[0]);
            // At the largest integer the step fails, and the general path goes on by adding a
            // fraction.
            if (!bare || !stepIntegerUp(next))
                next = keyOrThrow(keys.back(), std::nullopt);
            keys.push_back(std::move(next));
        }
        return keys;
    }
    // Keys are made downwards from b, hence the final reverse: with no a, b = "a3" and n = 2, "a2"
    // comes first, then "a1".
    std::optional<std::string> upper = b;
    for (int i = 0; i < n; ++i) {
        keys.push_back(keyOrThrow(a, upper));
        upper = keys.back();
    }
    std::reverse(keys.begin(), keys.end());
    return keys;
}

std::vector<std::string> Indexing::generateNKeys(int n) const
{
    return generateNKeysBetween(std::nullopt, std::nullopt, n);
}

} // namespace common
