#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>

namespace toolkit {

class FrameScheduler;
class InheritedComponent;
class RenderBox;
class RenderObject;

// Names the type of a scope. Two type_info objects of one type (one per loaded module) give the
// same key, so lookups compare pointers instead of type names.
using InheritedKey = const std::type_info*;
[[nodiscard]] InheritedKey inheritedKeyOf(const std::type_info& type);

// What a component's build and a state's callbacks may ask of their place in the tree.
class BuildContext {
public:
    virtual ~BuildContext() = default;

    // The nearest scope of type T above, registering this place as its dependant (for the
    // aspect, when given) so that it rebuilds when the scope says its dependants must.
    template <typename T>
    [[nodiscard]] const T* dependOnInherited(std::optional<int> aspect = std::nullopt)
    {
        static const InheritedKey key = inheritedKeyOf(typeid(T));
        return static_cast<const T*>(dependOnInheritedOfType(key, aspect));
    }
    // The nearest scope of type T above, without becoming its dependant.
    template <typename T>
    [[nodiscard]] const T* findInherited() const
    {
        static const InheritedKey key = inheritedKeyOf(typeid(T));
        return static_cast<const T*>(findInheritedOfType(key));
    }

    [[nodiscard]] virtual bool isMounted() const = 0;
    // Expires when this place is destroyed, so that work outliving it (a frame callback, an
    // awaited result) can tell before touching it.
    [[nodiscard]] virtual std::weak_ptr<const void> lifetime() const = 0;
    // The nearest render node at or below this place, once built.
    [[nodiscard]] virtual RenderObject* findRenderObject() const = 0;
    // That node when it is a box.
    [[nodiscard]] RenderBox* findRenderBox() const;
    [[nodiscard]] virtual FrameScheduler& scheduler() const = 0;

protected:
    [[nodiscard]] virtual const InheritedComponent*
    dependOnInheritedOfType(InheritedKey key, std::optional<int> aspect) = 0;
    [[nodiscard]] virtual const InheritedComponent* findInheritedOfType(InheritedKey key) const = 0;
};

} // namespace toolkit
