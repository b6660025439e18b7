#pragma once

#include "app/models/record/json_reader.h"
#include "app/models/record/record_hash.h"
#include "app/models/record/text_form.h"

#include <string_view>
#include <tuple>

// One table per record lists its fields once; reading, writing, hashing and the text form
// all follow from it, in the table's order:
//
//     struct Log {
//         LogLevel logLevel = LogLevel::Info;
//         std::string payload;
//         std::optional<std::string> token;
//
//         static constexpr auto fields()
//         {
//             return records::fields("Log",
//                                    records::field("logLevel", "LogLevel", &Log::logLevel),
//                                    records::field("payload", "Payload", &Log::payload),
//                                    records::field("token", &Log::token).secret());
//         }
//         static Log fromJson(const records::Json& json) { return fields().read(json); }
//         records::Json toJson() const { return fields().write(*this); }
//         friend bool operator==(const Log&, const Log&) = default;
//     };
//
// A field's JSON key is its name unless given. Defaults are the members' initialisers:
// reading leaves a member untouched when its key is absent or null. Writing writes every
// key, absent values as null. records::hashValue and records::textOf pick the table up.
namespace records {

template <typename R, typename M>
struct Field {
    std::string_view name;
    std::string_view key;
    M R::*member;
    bool isSecret = false;

    // Printed as "***" in the text form.
    [[nodiscard]] constexpr Field secret() const
    {
        Field copy = *this;
        copy.isSecret = true;
        return copy;
    }
};

template <typename R, typename M>
[[nodiscard]] constexpr Field<R, M> field(std::string_view name, M R::*member)
{
    return {name, name, member};
}

template <typename R, typename M>
[[nodiscard]] constexpr Field<R, M> field(std::string_view name, std::string_view key, M R::*member)
{
    return {name, key, member};
}

template <typename R, typename... Ms>
class FieldTable final {
public:
    constexpr FieldTable(std::string_view name, Field<R, Ms>... fields)
        : m_name(name), m_fields(fields...)
    {}

    [[nodiscard]] constexpr std::string_view name() const { return m_name; }

    // Throws JsonTypeError or ArgumentError as the fields' codecs do.
    [[nodiscard]] R read(const Json& json) const
    {
        const JsonReader in(json);
        R record;
        std::apply([&](const auto&... f) { (in.read(f.key, record.*f.member), ...); }, m_fields);
        return record;
    }

    [[nodiscard]] Json write(const R& record) const
    {
        JsonWriter out;
        std::apply([&](const auto&... f) { (out.add(f.key, record.*f.member), ...); }, m_fields);
        return out.take();
    }

    [[nodiscard]] std::size_t hash(const R& record) const
    {
        std::size_t seed = 0;
        std::apply(
            [&](const auto&... f) {
                ((seed = hashCombine(seed, hashValue(record.*f.member))), ...);
            },
            m_fields);
        return seed;
    }

    [[nodiscard]] std::string text(const R& record) const
    {
        RecordText text(m_name);
        std::apply(
            [&](const auto&... f) {
                ((f.isSecret ? text.secret(f.name) : text.add(f.name, record.*f.member)), ...);
            },
            m_fields);
        return text.str();
    }

private:
    std::string_view m_name;
    std::tuple<Field<R, Ms>...> m_fields;
};

template <typename R, typename... Ms>
[[nodiscard]] constexpr FieldTable<R, Ms...> fields(std::string_view name, Field<R, Ms>... fields)
{
    return FieldTable<R, Ms...>(name, fields...);
}

// Records that list their fields read and write through the table even without their own
// fromJson/toJson.
template <HasFieldTable T>
requires(!JsonRecord<T>) struct JsonCodec<T> {
    static T decode(const Json& json) { return T::fields().read(json); }
    static Json encode(const T& value) { return T::fields().write(value); }
};

} // namespace records
