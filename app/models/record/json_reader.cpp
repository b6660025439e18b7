/*
 * Looks up single fields by scanning the object's entries, and builds objects by plain appending.
 */
#include "app/models/record/json_reader.h"

namespace records {

JsonReader::JsonReader(const Json& json) : m_json(json)
{
    if (!json.is_object())
        throw wrongKind("an object", json);
}

const Json* JsonReader::find(std::string_view key) const
{
    const auto it = m_json.find(key);
    if (it == m_json.end() || it->is_null())
        return nullptr;
    return &*it;
}

JsonWriter::JsonWriter() : m_json(Json::object()) {}

JsonWriter& JsonWriter::addJson(std::string_view key, Json value)
{
    // Appending to the underlying vector skips the search for an equal key, so a repeated key
    // would be stored twice.
    m_json.get_ref<Json::object_t&>().emplace_back(std::string(key), std::move(value));
    return *this;
}

} // namespace records
