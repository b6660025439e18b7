#pragma once

#include <typeinfo>

namespace toolkit {

// Whether two objects are of the same most-derived type. Taking references keeps typeid away
// from a dereference in place, which would be evaluated for its side effects.
template <typename A, typename B>
[[nodiscard]] bool sameDynamicType(const A& a, const B& b)
{
    return typeid(a) == typeid(b);
}

// Whether an object's most-derived type is exactly T, not a type derived from it.
template <typename T, typename Object>
[[nodiscard]] bool hasDynamicType(const Object& object)
{
    return typeid(object) == typeid(T);
}

} // namespace toolkit
