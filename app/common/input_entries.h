#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace common {

enum class InputIssueKind { InvalidValue, ValueTooLong, MissingValue, KeyTooLong, InvalidUrl };

// A pasted entry that was not taken, with its 1-based line in the pasted text.
struct InputIssue {
    int line = 0;
    std::string text;
    InputIssueKind kind = InputIssueKind::InvalidValue;

    friend bool operator==(const InputIssue&, const InputIssue&) = default;
};

template <typename T>
struct ParsedInput {
    std::vector<T> values; // in input order, each once
    int skipped = 0;       // entries the caller already had
    std::vector<InputIssue> issues;
};

using KeyValue = std::pair<std::string, std::string>;

// Parsers for fields that take many entries pasted at once: YAML lists, comma lists or one
// entry per line. Problems are reported per line instead of failing the whole paste. Lengths
// count code points.

// The text between matching surrounding quotes, trimmed; otherwise the text.
[[nodiscard]] std::string unquote(const std::string& text);
// Drops a leading "- " list marker and a trailing comma.
[[nodiscard]] std::string stripListItemMarker(const std::string& text);

// One entry per line, or several separated by "," or "，". A rule line ("DOMAIN,a.com,DIRECT")
// and a line that is one quoted entry ("'a, b'") stay whole.
[[nodiscard]] ParsedInput<std::string>
parseListEntries(const std::string& text,
                 const std::function<bool(const std::string&)>& isValid = {},
                 std::optional<int> maxLength = std::nullopt);

// The entry as a line that parseListEntries reads back as exactly this entry: wrapped in a
// quote it does not hold when it would otherwise split at its commas, lose a list marker or a
// trailing comma, or lose its own surrounding quotes. An entry holding both quote kinds and
// a comma has no such form.
[[nodiscard]] std::string listEntryText(const std::string& entry);

enum class CaseInsensitiveKeys { No, Yes };

// Keys stay as typed; with CaseInsensitiveKeys::Yes a later key differing only in case is
// dropped as a repeat.
[[nodiscard]] ParsedInput<KeyValue> parseMapEntries(const std::string& text,
                                                    CaseInsensitiveKeys caseInsensitiveKeys,
                                                    int maxKeyLength, int maxValueLength);

// The entry as a line that parseMapEntries reads back as exactly this key and value: the key
// quoted when it holds a blank, opens with a quote or ends in ":" or "=", the value when it
// opens with ":", "=" or a quote, or ends in ",". Both are trimmed and not empty; a key that
// needs quotes and holds both quote kinds has no such form.
[[nodiscard]] std::string mapEntryText(const KeyValue& entry);

// "key: value", "key = value", "key value" or "key=value", the key optionally in quotes that
// may hold blanks; none when either side is empty.
[[nodiscard]] std::optional<KeyValue> splitKeyValue(const std::string& line);

[[nodiscard]] ParsedInput<std::string>
parseUrlEntries(const std::string& text, const std::unordered_set<std::string>& existing,
                const std::function<bool(const std::string&)>& isValidUrl);

// A single-line share link of one of the proxy protocols, e.g. "vless://...".
[[nodiscard]] bool isShareLink(const std::string& text);

} // namespace common
