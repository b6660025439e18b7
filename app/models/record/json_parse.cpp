/*
 * Builds a JSON tree from the events of the library's SAX parser. Both entry points feed an
 * OrderedBuilder and then take its root. The builder keeps a stack of the containers now open, and
 * each value it keeps goes into the innermost one, or becomes the root when none is open.
 * Containers past the depth bound are only counted until the parser has left them.
 */
#include "app/models/record/json_parse.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace records {
namespace {

// Below this many keys a scan for a repeated key is cheaper than an index.
constexpr std::size_t kIndexedKeys = 32;

// The public callbacks have the names and signatures the SAX parser calls. They return true to go
// on; a syntax error leaves as an exception instead.
class OrderedBuilder final {
public:
    explicit OrderedBuilder(std::size_t maxDepth = std::numeric_limits<std::size_t>::max())
        : m_maxDepth(maxDepth)
    {}

    bool null() { return put(nullptr); }
    bool boolean(bool value) { return put(value); }
    bool number_integer(Json::number_integer_t value) { return put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return put(value); }
    bool string(std::string& value) { return put(std::move(value)); }
    bool binary(Json::binary_t& value) { return put(Json::binary(std::move(value))); }

    bool start_object(std::size_t)
    {
        if (enterCut())
            return true;
        // The empty container is placed in its parent before the new level is pushed, so its
        // members are then written straight into the tree.
        m_open.push_back({&place(Json::object()), {}, {}});
        return true;
    }
    bool key(std::string& key)
    {
        if (m_cutDepth == 0)
            m_open.back().key = std::move(key);
        return true;
    }
    bool end_object() { return leave(); }
    bool start_array(std::size_t)
    {
        if (enterCut())
            return true;
        m_open.push_back({&place(Json::array()), {}, {}});
        return true;
    }
    bool end_array() { return leave(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error)
    {
        // Thrown again as the concrete type: throwing the base reference would slice the error,
        // and a handler for Json::parse_error would miss it. The out-of-range case arises for
        // numbers such as 1e999.
        if (const auto* parseError = dynamic_cast<const Json::parse_error*>(&error))
            throw *parseError;
        if (const auto* outOfRange = dynamic_cast<const Json::out_of_range*>(&error))
            throw *outOfRange;
        throw records::CodedFailure(records::codes::kJsonSyntax, error.what());
    }

    Json take() { return std::move(m_root); }
    [[nodiscard]] bool isCut() const { return m_cut; }

private:
    struct Open {
        Json* container;
        // The last key read, waiting for its value; unused while the container is an array.
        std::string key;
        // Key positions, built once the object is large.
        std::unordered_map<std::string, std::size_t> positions;
    };

    // Whether a container opening here lies too deep; inside one, everything is counted
    // and dropped.
    bool enterCut()
    {
        // With a bound of 2, [[[1]]] opens two levels, cuts the third and yields [[]]. Inside a
        // cut every further container is counted as well, so that leave() pairs each end with its
        // own start.
        if (m_cutDepth == 0 && m_open.size() < m_maxDepth)
            return false;
        ++m_cutDepth;
        m_cut = true;
        return true;
    }
    bool leave()
    {
        if (m_cutDepth > 0)
            --m_cutDepth;
        else
            m_open.pop_back();
        return true;
    }

    bool put(Json value)
    {
        if (m_cutDepth == 0)
            place(std::move(value));
        return true;
    }

    // Puts value where the parser stands and answers where it lies. The containers of open
    // levels stay put: a container gains entries only while it is the innermost one.
    Json& place(Json value)
    {
        if (m_open.empty()) {
            m_root = std::move(value);
            return m_root;
        }
        Open& open = m_open.back();
        if (open.container->is_array())
            return open.container->get_ref<Json::array_t&>().emplace_back(std::move(value));
        auto& object = open.container->get_ref<Json::object_t&>();
        // A repeated key is overwritten where it stands: {"a":1,"b":2,"a":3} becomes
        // {"a":3,"b":2}. Positions do not shift, so the index stays right.
        if (const auto existing = findKey(open)) {
            Json& slot = (object.begin() + static_cast<std::ptrdiff_t>(*existing))->second;
            slot = std::move(value);
            return slot;
        }
        // Must precede the append: size() is still the position the new entry will get, and
        // open.key is moved away below.
        if (!open.positions.empty() || object.size() >= kIndexedKeys)
            open.positions.emplace(open.key, object.size());
        return object.emplace_back(std::move(open.key), std::move(value)).second;
    }

    static std::optional<std::size_t> findKey(Open& open)
    {
        const auto& object = open.container->get_ref<const Json::object_t&>();
        if (object.size() < kIndexedKeys) {
            for (std::size_t i = 0; i < object.size(); ++i) {
                if ((object.begin() + static_cast<std::ptrdiff_t>(i))->first == open.key)
                    return i;
            }
            return std::nullopt;
        }
        // Reached first by the 33rd member: the 32 keys already present are indexed in one pass,
        // and place() adds each new key from then on.
        if (open.positions.empty()) {
            for (std::size_t i = 0; i < object.size(); ++i)
                open.positions.emplace((object.begin() + static_cast<std::ptrdiff_t>(i))->first, i);
        }
        const auto it = open.positions.find(open.key);
        if (it == open.positions.end())
            return std::nullopt;
        return it->second;
    }

    Json m_root;
    std::vector<Open> m_open;
    std::size_t m_maxDepth;
    // How many cut containers enclose the parser; values are kept only at zero.
    std::size_t m_cutDepth = 0;
    bool m_cut = false;
};

} // namespace

Json parseJson(std::string_view text)
{
    OrderedBuilder builder;
    // The returned flag needs no check, since the builder's callbacks either return true or throw.
    Json::sax_parse(text, &builder);
    return builder.take();
}

BoundedJson parseJsonToDepth(std::string_view text, std::size_t maxDepth)
{
    OrderedBuilder builder(maxDepth);
    Json::sax_parse(text, &builder);
    const bool cut = builder.isCut();
    return {builder.take(), cut};
}

} // namespace records
