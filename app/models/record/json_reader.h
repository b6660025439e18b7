#pragma once

#include "app/models/record/json_codec.h"

#include <string_view>

namespace records {

// Reads the fields of one JSON object into a record whose members already hold their
// defaults:
//
//     Log Log::fromJson(const records::Json& json)
//     {
//         const records::JsonReader in(json);
//         Log log;
//         in.read("LogLevel", log.logLevel);
//         in.read("Payload", log.payload);
//         return log;
//     }
//
// An absent key and a null value both leave the member at its default; a value of the wrong
// type throws JsonTypeError whose path starts with the key.
class JsonReader final {
public:
    // Throws JsonTypeError unless json is an object.
    explicit JsonReader(const Json& json);
    // The reader keeps a reference: it must not outlive the JSON it reads.
    explicit JsonReader(const Json&& json) = delete;

    template <typename T>
    void read(std::string_view key, T& field) const
    {
        if (const Json* value = find(key))
            field = decodeAt<T>(key, *value);
    }

    // The value under key, or nullptr when it is absent or null.
    [[nodiscard]] const Json* find(std::string_view key) const;

    template <typename T>
    [[nodiscard]] static T decodeAt(std::string_view key, const Json& value)
    {
        try {
            return decodeJson<T>(value);
        } catch (const JsonTypeError& error) {
            throw error.underKey(key);
        }
    }

    [[nodiscard]] const Json& json() const { return m_json; }

private:
    const Json& m_json;
};

// Builds a JSON object key by key, in the order written, every value through its codec:
//
//     return records::JsonWriter().add("LogLevel", logLevel).add("Payload", payload).take();
//
// Keys must be distinct; the writer appends without looking for an earlier one.
class JsonWriter final {
public:
    JsonWriter();

    template <typename T>
    JsonWriter& add(std::string_view key, const T& value)
    {
        return addJson(key, encodeJson(value));
    }
    JsonWriter& addJson(std::string_view key, Json value);

    [[nodiscard]] Json take() { return std::move(m_json); }

private:
    Json m_json;
};

} // namespace records
