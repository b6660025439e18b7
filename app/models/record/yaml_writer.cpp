/*
 * Turns a JSON tree into block-style YAML by walking it recursively and appending to one string.
 * toYaml creates a YamlWriter per call; writeMap and writeList print the containers, writeKey and
 * writeItem their parts, and writeScalar the leaves together with the line break that ends them.
 * The free functions before the class decide on bytes: whether a key may stand plain, whether a
 * text fits a literal block, how a character or a double is spelt. The indentation n is passed
 * down, two deeper per level, and Inline::Yes tells a container that its first line has already
 * begun.
 */
#include "app/models/record/yaml_writer.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace records {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Below the 1024 characters YAML allows for an implicit key, counted in bytes to stay safe.
constexpr std::size_t kMaxImplicitKeyBytes = 1000;

// One code point of UTF-8 text at offset, and its length in bytes. A malformed byte reads as
// an invalid point of one byte, an encoded surrogate as one invalid point, so that the writer
// puts U+FFFD in their place and never passes on bytes that a reader would refuse.
struct CodePoint {
    char32_t value;
    std::size_t length;
    bool valid = true;
};

// The lead byte's low bits start the value and each continuation byte adds six: E4 B8 AD gives 4,
// then 0x138, then 0x4E2D. offset must lie inside text, since the lead byte is read unchecked.
CodePoint decodeAt(std::string_view text, std::size_t offset)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes. A lower one is an overlong form, such as C0
    // 80 for U+0000, and is refused below.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return {kReplacement, 1, false};
    }
    // The text ends inside the sequence; without this test the loop would read past the view.
    if (offset + length > text.size())
        return {kReplacement, 1, false};
    // A broken sequence counts as one byte, so decoding resumes at the very next one: in E4 41 the
    // 41 still comes out as A.
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {kReplacement, 1, false};
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value >= 0xD800 && value <= 0xDFFF)
        return {kReplacement, length, false};
    if (value < minimum || value > 0x10FFFF)
        return {kReplacement, 1, false};
    return {value, length};
}

// Characters that only an escape in a double-quoted text can carry.
bool needsEscape(char32_t c)
{
    // Tab and line break are left out because a literal block carries them as they are;
    // appendDoubleQuoted escapes both itself.
    return (c < 32 && c != '\t' && c != '\n') || (c >= 127 && c <= 159) || c == 0x2028 ||
           c == 0x2029 || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFEFF || c == 0xFFFE || c == 0xFFFF;
}

// Wider than YAML's own blanks, space and tab, so that a reader trimming Unicode spaces cannot
// shorten a key that begins or ends with, say, U+3000.
bool isWhiteSpace(char32_t c)
{
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// Malformed bytes count too: they must turn into U+FFFD, which appendDoubleQuoted does and a plain
// key or literal block would not.
bool anyNeedsEscape(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint point = decodeAt(text, i);
        if (!point.valid || needsEscape(point.value))
            return true;
        i += point.length;
    }
    return false;
}

// Compares exact spellings and goes beyond the core schema, because YAML 1.1 readers take yes, on
// or y for booleans. A mixed form such as nULL is not listed and can stay plain.
bool isReservedWord(std::string_view key)
{
    static constexpr std::string_view kWords[] = {
        "~",  "null", "Null", "NULL", "y",    "Y",    "yes",  "Yes",   "YES",   "n",
        "N",  "no",   "No",   "NO",   "true", "True", "TRUE", "false", "False", "FALSE",
        "on", "On",   "ON",   "off",  "Off",  "OFF",  "=",    "<<"};
    for (std::string_view word : kWords) {
        if (key == word)
            return true;
    }
    return false;
}

// Looks at the beginning only and so leans towards quoting: 2fa counts just as +.5 and 0x1F do.
bool startsLikeNumber(std::string_view key)
{
    std::size_t i = 0;
    if (i < key.size() && (key[i] == '-' || key[i] == '+'))
        ++i;
    if (i < key.size() && key[i] == '.')
        ++i;
    return i < key.size() && key[i] >= '0' && key[i] <= '9';
}

// Infinity may carry a sign and nan may not, hence rest is compared for the one and the whole key
// for the other.
bool isSpecialFloat(std::string_view key)
{
    std::string_view rest = key;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+'))
        rest.remove_prefix(1);
    if (rest == ".inf" || rest == ".Inf" || rest == ".INF")
        return true;
    return key == ".nan" || key == ".NaN" || key == ".NAN";
}

// "<<" is among the reserved words: written plain, a reader would take it for a merge key.
bool canBePlainKey(std::string_view key)
{
    // front() and back() below need at least one character. An empty key ends up as a pair of
    // quotes.
    if (key.empty())
        return false;
    // Refused as a first character whatever follows, although YAML would accept a plain -a;
    // quoting does not change the text that is read back.
    static constexpr std::string_view kIndicators = "-?:,[]{}#&*!|>'\"%@`";
    if (kIndicators.find(key.front()) != std::string_view::npos)
        return false;
    if (isWhiteSpace(decodeAt(key, 0).value))
        return false;
    if (key.find_first_of("\t\n\r") != std::string_view::npos)
        return false;
    // A colon separates key and value only before a blank or at the end: a:b can stay plain, while
    // "a: b" and "a:" are quoted.
    if (key.back() == ':' || key.find(": ") != std::string_view::npos)
        return false;
    if (key.find(" #") != std::string_view::npos || key.find("\t#") != std::string_view::npos)
        return false;
    if (isReservedWord(key) || startsLikeNumber(key) || isSpecialFloat(key))
        return false;
    // The last code point: step back over continuation bytes.
    std::size_t last = key.size() - 1;
    // For a key ending in U+3000 (E3 80 80) this walks from the last 80 back to E3, where decoding
    // can start.
    while (last > 0 && (static_cast<unsigned char>(key[last]) & 0xC0) == 0x80)
        --last;
    if (isWhiteSpace(decodeAt(key, last).value))
        return false;
    return !anyNeedsEscape(key);
}

// A literal block reads back exactly only when its lines carry no escape, it keeps at most
// one final line break, and its indentation can be detected: the first line with content
// must not start with a blank, or a reader would take that blank for indentation.
bool qualifiesAsLiteral(std::string_view text)
{
    // The search starts at 1, so a single line break at the very beginning is not enough: "\nab"
    // is quoted, while "a\n" and "a\nb" pass.
    if (text.size() < 2 || text.find('\n', 1) == std::string_view::npos)
        return false;
    // The two headers writeLiteral knows keep one final break or none, so a second one would be
    // lost.
    if (text.ends_with("\n\n"))
        return false;
    const std::size_t firstContent = text.find_first_not_of('\n');
    if (firstContent == std::string_view::npos)
        return false;
    if (text[firstContent] == ' ' || text[firstContent] == '\t')
        return false;
    return !anyNeedsEscape(text);
}

// Highest digit first and zero-padded: 0x85 with 2 digits gives 85, 0xFEFF with 4 gives feff. Bits
// above the requested digits are dropped.
void appendHex(std::string& out, char32_t value, int digits)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += kDigits[(value >> shift) & 0xF];
}

// Expects a point that needsEscape accepts, or a tab or line break. The largest of these is
// U+FFFF, so four hex digits are enough and no eight-digit form is needed.
void appendEscaped(std::string& out, char32_t c)
{
    switch (c) {
    case 0:
        out += "\\0";
        return;
    case 7:
        out += "\\a";
        return;
    case 8:
        out += "\\b";
        return;
    case 9:
        out += "\\t";
        return;
    case 10:
        out += "\\n";
        return;
    case 11:
        out += "\\v";
        return;
    case 12:
        out += "\\f";
        return;
    case 13:
        out += "\\r";
        return;
    case 27:
        out += "\\e";
        return;
    case 0x2028:
        out += "\\L";
        return;
    case 0x2029:
        out += "\\P";
        return;
    default:
        break;
    }
    // U+0085 goes out as \x85 rather than \N, which yaml-cpp reads back as a lone byte.
    if (c <= 0xFF) {
        out += "\\x";
        appendHex(out, c, 2);
    } else {
        out += "\\u";
        appendHex(out, c, 4);
    }
}

void appendDoubleQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        // Printable ASCII is copied without decoding. DEL (127) is left to the path below because
        // it needs an escape.
        const char ascii = text[i];
        if (static_cast<unsigned char>(ascii) >= 32 && static_cast<unsigned char>(ascii) < 127) {
            if (ascii == '"' || ascii == '\\')
                out += '\\';
            out += ascii;
            ++i;
            continue;
        }
        const CodePoint point = decodeAt(text, i);
        if (!point.valid)
            out += "\xEF\xBF\xBD";
        else if (needsEscape(point.value) || point.value == '\t' || point.value == '\n')
            appendEscaped(out, point.value);
        else
            out.append(text.substr(i, point.length));
        i += point.length;
    }
    out += '"';
}

// The shortest decimal form that reads back as the same double, laid out as a JavaScript
// number prints: fixed notation from 1e-6 up to below 1e21, exponent notation outside.
void appendDouble(std::string& out, double value)
{
    // to_chars would spell these nan and inf, which YAML reads as text, and the code below relies
    // on finding an exponent.
    if (std::isnan(value)) {
        out += ".nan";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? ".inf" : "-.inf";
        return;
    }
    char buffer[64];
    // Without a precision, to_chars picks the fewest digits that round-trip. For finite values the
    // form is one digit, an optional fraction and a signed exponent, well within the 64 bytes.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::string_view sign;
    if (scientific.front() == '-') {
        sign = "-";
        scientific.remove_prefix(1);
    }
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e)) {
        if (c != '.')
            digits += c;
    }
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(e + 1);
    // from_chars accepts a minus sign but not a plus, so the plus is skipped.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    // k is the number of digits and n the place of the decimal point, counted from the first
    // digit: 12.5 arrives as 1.25e+01, so the digits are 125, k is 3 and n is 2.
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;
    out += sign;
    // The point falls after all digits: 1500 has digits 15 and n 4 and gives 1500.0. Zero has k
    // and n both 1 and gives 0.0. Without the ".0" the number would read back as an integer.
    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= 21) {
        out.append(digits, 0, static_cast<std::size_t>(n));
        out += '.';
        out.append(digits, static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        // 0.00125 has digits 125 and n -2, so two zeros go between the point and the digits.
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        // 1e21 has n 22 and prints as 1e+21; 1e-7 has n -6 and prints as 1e-7. A single digit gets
        // no point.
        out += digits.front();
        if (k > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += n - 1 >= 0 ? "e+" : "e-";
        out += std::to_string(std::abs(n - 1));
    }
}

// Holds the state of one write. The text grows in m_out and is moved out at the end, so each tree
// gets a writer of its own.
class YamlWriter {
public:
    explicit YamlWriter(const YamlRootList* rootList = nullptr) : m_rootList(rootList) {}

    std::string write(const Json& root)
    {
        m_root = &root;
        if (root.is_object() && !root.empty())
            writeMap(root, 0, Inline::No);
        else if (root.is_array() && !root.empty())
            writeList(root, 0, Inline::No);
        else
            writeScalar(root, 2);
        return std::move(m_out);
    }

private:
    enum class Inline { No, Yes };

    // Empty containers are not blocks: block style has no way to show them, so they go through
    // writeScalar as {} or [].
    static bool isBlock(const Json& value)
    {
        return (value.is_object() || value.is_array()) && !value.empty();
    }

    void indent(std::size_t n) { m_out.append(n, ' '); }

    // With first set to Yes the opening key follows a "- " already on the line: the list
    // [{"a":1,"b":2}] gives "- a: 1", then "b: 2" indented by two.
    void writeMap(const Json& map, std::size_t n, Inline first)
    {
        bool inlineEntry = first == Inline::Yes;
        for (const auto& [key, value] : map.items()) {
            if (!inlineEntry)
                indent(n);
            inlineEntry = false;
            writeKey(key, n);
            m_out += ':';
            // The address comparison limits the replacement to the root, so a nested map with the
            // same key keeps its own value. The list is written where the key occurs in the root;
            // the key's own value is then ignored.
            if (&map == m_root && m_rootList && key == m_rootList->key) {
                writeRootList(n + 2);
            } else if (isBlock(value)) {
                m_out += '\n';
                writeBlock(value, n + 2, Inline::No);
            } else {
                m_out += ' ';
                writeScalar(value, n + 2);
            }
        }
    }

    void writeList(const Json& list, std::size_t n, Inline first)
    {
        bool inlineItem = first == Inline::Yes;
        for (const Json& item : list) {
            if (!inlineItem)
                indent(n);
            inlineItem = false;
            writeItem(item, n);
        }
    }

    void writeItem(const Json& item, std::size_t n)
    {
        // The dash and its blank take two columns, which is why nested content sits at n + 2 and
        // lines up with what follows the dash.
        m_out += "- ";
        if (isBlock(item))
            writeBlock(item, n + 2, Inline::Yes);
        else
            writeScalar(item, n + 2);
    }

    // As the tree's own list would be written there: "[]" when empty.
    void writeRootList(std::size_t n)
    {
        if (m_rootList->items.empty()) {
            m_out += " []\n";
            return;
        }
        m_out += '\n';
        for (const Json* item : m_rootList->items) {
            indent(n);
            writeItem(*item, n);
        }
    }

    void writeBlock(const Json& value, std::size_t n, Inline first)
    {
        if (value.is_object())
            writeMap(value, n, first);
        else
            writeList(value, n, first);
    }

    // Readers refuse implicit keys past 1024 characters; a longer key is written as an
    // explicit "? " entry whose ":" starts the next line at the same indentation.
    void writeKey(const std::string& key, std::size_t n)
    {
        // Maps in a list tend to repeat their keys, so the verdict on each key is computed once
        // per writer and looked up afterwards.
        auto cached = m_plainKeys.find(key);
        if (cached == m_plainKeys.end())
            cached = m_plainKeys.emplace(key, canBePlainKey(key)).first;
        const std::size_t start = m_out.size();
        if (cached->second)
            m_out += key;
        else
            appendDoubleQuoted(m_out, key);
        // Measures the key as written, quotes and escapes included, not the length of the original
        // text.
        if (m_out.size() - start <= kMaxImplicitKeyBytes)
            return;
        // The length is known only after writing, so the marker is inserted in front of the key
        // afterwards. The caller then adds the ":" behind the new indentation.
        m_out.insert(start, "? ");
        m_out += '\n';
        indent(n);
    }

    // Each case leaves the cursor at the end of its text and the shared line break at the bottom
    // closes the line. n matters only to literal blocks, whose lines are indented by it.
    void writeScalar(const Json& value, std::size_t n)
    {
        switch (value.type()) {
        case Json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            if (qualifiesAsLiteral(text))
                writeLiteral(text, n);
            else
                appendDoubleQuoted(m_out, text);
            break;
        }
        case Json::value_t::object:
            m_out += "{}";
            break;
        case Json::value_t::array:
            m_out += "[]";
            break;
        case Json::value_t::number_float:
            appendDouble(m_out, value.get<double>());
            break;
        case Json::value_t::number_integer:
            m_out += std::to_string(value.get<std::int64_t>());
            break;
        case Json::value_t::number_unsigned:
            m_out += std::to_string(value.get<std::uint64_t>());
            break;
        case Json::value_t::boolean:
            m_out += value.get<bool>() ? "true" : "false";
            break;
        case Json::value_t::binary: {
            // Bytes have no YAML form of their own here; they are written as a list of numbers
            // in flow style, as their JSON form would be.
            m_out += '[';
            bool first = true;
            for (std::uint8_t byte : value.get_binary()) {
                if (!first)
                    m_out += ", ";
                first = false;
                // The byte is promoted to int here, so it prints as a number such as 255 and not
                // as a character.
                m_out += std::to_string(byte);
            }
            m_out += ']';
            break;
        }
        case Json::value_t::null:
        case Json::value_t::discarded:
            m_out += "null";
            break;
        }
        m_out += '\n';
    }

    // The header tells the reader about the final break: "|" keeps one, "|-" none. "a\n\nb\n"
    // becomes "|" followed by the lines a, an empty one and b; writeScalar supplies the last
    // break. The text must have passed qualifiesAsLiteral.
    void writeLiteral(std::string_view text, std::size_t n)
    {
        if (text.ends_with('\n')) {
            m_out += '|';
            text.remove_suffix(1);
        } else {
            m_out += "|-";
        }
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find('\n', start);
            // On the last line end is npos; the count is then larger than what remains and substr
            // cuts it to the rest.
            const std::string_view line = text.substr(start, end - start);
            m_out += '\n';
            // Empty lines get no indentation, which avoids trailing blanks and reads back the
            // same.
            if (!line.empty()) {
                indent(n);
                m_out += line;
            }
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }

    // Borrowed and possibly null; the list must outlive the call to write.
    const YamlRootList* m_rootList = nullptr;
    const Json* m_root = nullptr;
    std::string m_out;
    std::unordered_map<std::string, bool> m_plainKeys;
};

} // namespace

std::string toYaml(const Json& value)
{
    return YamlWriter().write(value);
}

std::string toYaml(const Json& root, const YamlRootList& list)
{
    return YamlWriter(&list).write(root);
}

} // namespace records
