#pragma once

#include <optional>
#include <typeindex>

namespace toolkit {

class FrameScheduler;
class InheritedComponent;
class RenderBox;
class RenderObject;

// What a component's build and a state's callbacks may ask of their place in the tree.
class BuildContext {
public:
    virtual ~BuildContext() = default;

    // The nearest scope of type T above, registering this place as its dependant (for the
    // aspect, when given) so that it rebuilds when the scope says its dependants must.
    template <typename T>
    [[nodiscard]] const T* dependOnInherited(std::optional<int> aspect = std::nullopt)
    {
        return static_cast<const T*>(dependOnInheritedOfType(typeid(T), aspect));
    }
    // The nearest scope of type T above, without becoming its dependant.
    template <typename T>
    [[nodiscard]] const T* findInherited() const
    {
        return static_cast<const T*>(findInheritedOfType(typeid(T)));
    }

    [[nodiscard]] virtual bool isMounted() const = 0;
    // The nearest render node at or below this place, once built.
    [[nodiscard]] virtual RenderObject* findRenderObject() const = 0;
    // That node when it is a box.
    [[nodiscard]] RenderBox* findRenderBox() const;
    [[nodiscard]] virtual FrameScheduler& scheduler() const = 0;

protected:
    [[nodiscard]] virtual const InheritedComponent*
    dependOnInheritedOfType(std::type_index type, std::optional<int> aspect) = 0;
    [[nodiscard]] virtual const InheritedComponent*
    findInheritedOfType(std::type_index type) const = 0;
};

} // namespace toolkit
