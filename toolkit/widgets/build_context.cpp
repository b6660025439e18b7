/*
 * Gives each type one shared key and narrows a found render node to a box, or null.
 */
#include "toolkit/widgets/build_context.h"

#include "toolkit/rendering/render_box.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace toolkit {

InheritedKey inheritedKeyOf(const std::type_info& type)
{
    static std::mutex mutex;
    static std::unordered_map<std::type_index, InheritedKey> keys;
    const std::scoped_lock lock(mutex);
    // The first type_info seen for a type stays its key.
    return keys.try_emplace(std::type_index(type), &type).first->second;
}

RenderBox* BuildContext::findRenderBox() const
{
    return dynamic_cast<RenderBox*>(findRenderObject());
}

} // namespace toolkit
