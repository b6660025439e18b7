#include "app/models/record/json_parse.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace records {
namespace {

// Below this many keys a scan for a repeated key is cheaper than an index.
constexpr std::size_t kIndexedKeys = 32;

class OrderedBuilder final {
public:
    bool null() { return put(nullptr); }
    bool boolean(bool value) { return put(value); }
    bool number_integer(Json::number_integer_t value) { return put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return put(value); }
    bool string(std::string& value) { return put(std::move(value)); }
    bool binary(Json::binary_t& value) { return put(Json::binary(std::move(value))); }

    bool start_object(std::size_t)
    {
        m_open.push_back({&place(Json::object()), {}, {}});
        return true;
    }
    bool key(std::string& key)
    {
        m_open.back().key = std::move(key);
        return true;
    }
    bool end_object()
    {
        m_open.pop_back();
        return true;
    }
    bool start_array(std::size_t)
    {
        m_open.push_back({&place(Json::array()), {}, {}});
        return true;
    }
    bool end_array()
    {
        m_open.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error)
    {
        if (const auto* parseError = dynamic_cast<const Json::parse_error*>(&error))
            throw *parseError;
        if (const auto* outOfRange = dynamic_cast<const Json::out_of_range*>(&error))
            throw *outOfRange;
        throw std::runtime_error(error.what());
    }

    Json take() { return std::move(m_root); }

private:
    struct Open {
        Json* container;
        std::string key;
        // Key positions, built once the object is large.
        std::unordered_map<std::string, std::size_t> positions;
    };

    bool put(Json value)
    {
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
        if (const auto existing = findKey(open)) {
            Json& slot = (object.begin() + static_cast<std::ptrdiff_t>(*existing))->second;
            slot = std::move(value);
            return slot;
        }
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
};

} // namespace

Json parseJson(std::string_view text)
{
    OrderedBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.take();
}

} // namespace records
