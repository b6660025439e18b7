/*
 * Maps views of an object's keys to pointers at its values, copying neither.
 */
#include "app/models/record/json_object_index.h"

namespace records {

JsonObjectIndex::JsonObjectIndex(const Json& object)
{
    if (!object.is_object())
        throw wrongKind("an object", object);
    m_values.reserve(object.size());
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>())
        m_values.emplace(key, &value);
}

const Json* JsonObjectIndex::find(std::string_view key) const
{
    const auto it = m_values.find(key);
    // A key holding JSON null still yields a pointer, so contains() counts it as present, unlike
    // JsonReader::find.
    return it == m_values.end() ? nullptr : it->second;
}

} // namespace records
