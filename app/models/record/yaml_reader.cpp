#include "app/models/record/yaml_reader.h"

#include "app/models/record/yaml_scalar.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <istream>
#include <streambuf>
#include <unordered_map>
#include <vector>

namespace records {
namespace {

constexpr int kMaxDepth = 256;
// Aliases let a small text expand exponentially. Both budgets are linear in the text and
// generous enough for anchored lists reused across many groups: one counts values, so that
// many small copies stop, the other the bytes of texts and keys, so that few large ones do.
constexpr std::size_t kBaseValueBudget = 100'000;
constexpr std::size_t kValueBudgetPerByte = 16;
constexpr std::size_t kBaseByteBudget = 2 << 20;
constexpr std::size_t kByteBudgetPerByte = 4;

YamlError errorAt(const std::string& detail, const YAML::Mark& mark)
{
    return YamlError(detail, mark.line + 1, mark.column + 1);
}

// What reading a node has cost: values and bytes produced, and how far its deepest value
// lies below it. An alias costs what its anchored node cost.
struct Cost {
    std::size_t values = 0;
    std::size_t bytes = 0;
    int height = 0;
};

struct Anchored {
    Json value;
    // The text a scalar other than a text was written as, for its use as a key.
    std::optional<std::string> keyText;
    Cost cost;
};

struct Entry {
    std::string key;
    Json value;
    bool isMerge = false;
};

// An open mapping or list.
struct Frame {
    bool isMap = false;
    // A list that is the value of a merge key may hold only mappings.
    bool isMergeList = false;
    YAML::anchor_t anchor = YAML::NullAnchor;
    Json list;
    std::vector<Entry> entries;
    std::optional<std::string> key;
    bool keyIsMerge = false;
    std::size_t valuesAtStart = 0;
    std::size_t bytesAtStart = 0;
    int height = 0;
};

// Builds JSON from the parser's events. Anchored nodes are kept as read, and each alias
// copies one after checking the copy against the budgets, so that an alias bomb stops at the
// first alias too many, before anything is copied.
class JsonBuilder final : public YAML::EventHandler {
public:
    explicit JsonBuilder(std::size_t textSize)
        : m_valueBudget(kBaseValueBudget + kValueBudgetPerByte * textSize),
          m_byteBudget(kBaseByteBudget + kByteBudgetPerByte * textSize)
    {}

    [[nodiscard]] Json take() { return std::move(m_root); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnAnchor(const YAML::Mark&, const std::string& name) override { m_anchorName = name; }

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        nameAnchor(anchor);
        spend(mark, 1, 0);
        const Cost cost{1, 0, 0};
        if (anchor != YAML::NullAnchor)
            m_anchored[anchor] = {nullptr, std::string("null"), cost};
        if (expectsKey())
            takeKey("null", false);
        else
            place(nullptr, mark, cost);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override
    {
        nameAnchor(anchor);
        std::string text = value;
        if (!repairEscapes(text))
            throw errorAt("the text is not valid UTF-8", mark);
        spend(mark, 1, text.size());
        const Cost cost{1, text.size(), 0};
        if (expectsKey() && anchor == YAML::NullAnchor) {
            const bool isMergeKey = tag == "?" && text == "<<";
            takeKey(std::move(text), isMergeKey);
            return;
        }
        const bool isKey = expectsKey();
        std::optional<std::string> keyText;
        if (isKey || anchor != YAML::NullAnchor)
            keyText = text;
        std::optional<Json> json = scalarValue(tag, std::move(text));
        if (!json)
            throw errorAt("the scalar does not fit its tag " + tag, mark);
        if (anchor != YAML::NullAnchor)
            m_anchored[anchor] = {*json, json->is_string() ? std::nullopt : keyText, cost};
        if (isKey)
            takeKey(std::move(*keyText), false);
        else
            place(std::move(*json), mark, cost);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        const auto found = m_anchored.find(anchor);
        if (found == m_anchored.end())
            throw errorAt("the alias *" + nameOf(anchor) + " stands inside its own anchored node",
                          mark);
        const Anchored& anchored = found->second;
        if (depth() + anchored.cost.height > kMaxDepth)
            throw deeperThanAllowed(mark);
        m_values += anchored.cost.values;
        m_bytes += anchored.cost.bytes;
        if (m_values > m_valueBudget || m_bytes > m_byteBudget)
            throw errorAt("the alias *" + nameOf(anchor) + " expands beyond " +
                              std::to_string(m_valueBudget) + " values or " +
                              std::to_string(m_byteBudget) + " bytes",
                          mark);
        if (!expectsKey())
            place(anchored.value, mark, anchored.cost);
        else if (anchored.keyText)
            takeKey(*anchored.keyText, false);
        else if (anchored.value.is_string())
            takeKey(anchored.value.get<std::string>(), false);
        else
            throw errorAt("a mapping or list cannot be a mapping key", mark);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        open(mark, anchor, false);
    }
    void OnSequenceEnd() override { close(); }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        open(mark, anchor, true);
    }
    void OnMapEnd() override { close(); }

private:
    [[nodiscard]] int depth() const { return static_cast<int>(m_frames.size()); }

    [[nodiscard]] bool expectsKey() const
    {
        return !m_frames.empty() && m_frames.back().isMap && !m_frames.back().key;
    }

    [[nodiscard]] std::string nameOf(YAML::anchor_t anchor) const
    {
        const auto found = m_names.find(anchor);
        return found == m_names.end() ? std::to_string(anchor) : found->second;
    }

    static YamlError deeperThanAllowed(const YAML::Mark& mark)
    {
        return errorAt("nesting is deeper than " + std::to_string(kMaxDepth) + " levels", mark);
    }

    void spend(const YAML::Mark& mark, std::size_t values, std::size_t bytes)
    {
        if (depth() > kMaxDepth)
            throw deeperThanAllowed(mark);
        m_values += values;
        m_bytes += bytes;
    }

    void nameAnchor(YAML::anchor_t anchor)
    {
        if (anchor != YAML::NullAnchor)
            m_names[anchor] = std::move(m_anchorName);
        m_anchorName.clear();
    }

    void open(const YAML::Mark& mark, YAML::anchor_t anchor, bool isMap)
    {
        if (expectsKey())
            throw errorAt("a mapping or list cannot be a mapping key", mark);
        nameAnchor(anchor);
        Frame frame;
        frame.isMap = isMap;
        frame.isMergeList = !isMap && !m_frames.empty() && m_frames.back().keyIsMerge;
        frame.anchor = anchor;
        if (!isMap)
            frame.list = Json::array();
        frame.valuesAtStart = m_values;
        frame.bytesAtStart = m_bytes;
        spend(mark, 1, 0);
        m_frames.push_back(std::move(frame));
        m_marks.push_back(mark);
    }

    void close()
    {
        Frame frame = std::move(m_frames.back());
        const YAML::Mark mark = m_marks.back();
        m_frames.pop_back();
        m_marks.pop_back();
        const Cost cost{m_values - frame.valuesAtStart, m_bytes - frame.bytesAtStart, frame.height};
        Json value = frame.isMap ? resolvedMap(std::move(frame.entries)) : std::move(frame.list);
        if (frame.anchor != YAML::NullAnchor)
            m_anchored[frame.anchor] = {value, std::nullopt, cost};
        place(std::move(value), mark, cost);
    }

    void takeKey(std::string key, bool isMergeKey)
    {
        Frame& map = m_frames.back();
        map.key = std::move(key);
        map.keyIsMerge = isMergeKey;
    }

    // A value read in full goes to its place: the root, the end of a list or the pending key.
    void place(Json value, const YAML::Mark& mark, const Cost& cost)
    {
        if (m_frames.empty()) {
            m_root = std::move(value);
            return;
        }
        Frame& parent = m_frames.back();
        parent.height = std::max(parent.height, cost.height + 1);
        if (!parent.isMap) {
            if (parent.isMergeList && !value.is_object())
                throw errorAt("a merge key list may hold only mappings", mark);
            parent.list.push_back(std::move(value));
            return;
        }
        if (parent.keyIsMerge && !value.is_object() && !value.is_array())
            throw errorAt("a merge key needs a mapping or a list of mappings", mark);
        // A list that arrives whole through an alias was not checked item by item on the way.
        if (parent.keyIsMerge && value.is_array() &&
            !std::all_of(value.begin(), value.end(),
                         [](const Json& item) { return item.is_object(); }))
            throw errorAt("a merge key list may hold only mappings", mark);
        parent.entries.push_back({std::move(*parent.key), std::move(value), parent.keyIsMerge});
        parent.key.reset();
        parent.keyIsMerge = false;
    }

    // An explicit key overwrites a merged value in its place, and a merge adds only keys
    // not yet present: explicit keys win wherever they stand, merged keys appear where the
    // merge key stands, and the first merged mapping to bring a key wins.
    static Json resolvedMap(std::vector<Entry> entries)
    {
        Json object = Json::object();
        auto& target = object.get_ref<Json::object_t&>();
        target.reserve(entries.size());
        std::unordered_map<std::string, std::size_t> positions;
        const auto mergeFrom = [&](Json& source) {
            for (auto& [key, value] : source.get_ref<Json::object_t&>()) {
                if (positions.emplace(key, target.size()).second)
                    target.emplace_back(key, std::move(value));
            }
        };
        for (Entry& entry : entries) {
            if (!entry.isMerge) {
                const auto [it, added] = positions.emplace(entry.key, target.size());
                if (added)
                    target.emplace_back(std::move(entry.key), std::move(entry.value));
                else
                    std::next(target.begin(), static_cast<std::ptrdiff_t>(it->second))->second =
                        std::move(entry.value);
            } else if (entry.value.is_object()) {
                mergeFrom(entry.value);
            } else {
                for (Json& source : entry.value)
                    mergeFrom(source);
            }
        }
        return object;
    }

    std::size_t m_valueBudget;
    std::size_t m_byteBudget;
    std::size_t m_values = 0;
    std::size_t m_bytes = 0;
    std::vector<Frame> m_frames;
    std::vector<YAML::Mark> m_marks;
    std::unordered_map<YAML::anchor_t, Anchored> m_anchored;
    std::unordered_map<YAML::anchor_t, std::string> m_names;
    std::string m_anchorName;
    Json m_root;
};

// The parser reads from a stream; this one reads the caller's text in place, without a copy.
// Only the get area is set and putting back never stores, so the text is never written.
class TextBuffer final : public std::streambuf {
public:
    explicit TextBuffer(std::string_view text)
    {
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }
};

} // namespace

namespace {

std::string textOf(const std::string& detail, int line, int column)
{
    return "YAML error at line " + std::to_string(line) + ", column " + std::to_string(column) +
           ": " + detail;
}

} // namespace

YamlError::YamlError(const std::string& detail, int line, int column)
    : CodedException(textOf(detail, line, column), codes::kYamlSyntax, textOf(detail, line, column),
                     std::nullopt),
      m_line(line), m_column(column)
{}

Json readYaml(std::string_view text)
{
    TextBuffer buffer(text);
    std::istream stream(&buffer);
    JsonBuilder builder(text.size());
    try {
        YAML::Parser parser(stream);
        parser.HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw errorAt(error.msg, error.mark);
    }
    return builder.take();
}

} // namespace records
