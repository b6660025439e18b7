#pragma once

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <utility>
#include <vector>

namespace toolkit {

class BuildOwner;
class InheritedElement;
class TickerModeRelay;

// The long-lived instance of a component at one place in the tree. Elements own their children,
// keep the inherited scopes visible from their place and rebuild when marked dirty. A component
// element builds one child from its component; a render element owns a render box and places
// its children's render boxes in it.
class Element : public BuildContext {
public:
    Element();
    ~Element() override;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    [[nodiscard]] const Component& component() const { return *m_component; }
    [[nodiscard]] const ComponentPtr& componentPtr() const { return m_component; }
    [[nodiscard]] Element* parent() const { return m_parent; }
    [[nodiscard]] int depth() const { return m_depth; }
    [[nodiscard]] BuildOwner& owner() const { return *m_owner; }
    [[nodiscard]] bool isDirty() const { return m_dirty; }
    [[nodiscard]] bool isActive() const { return m_active; }

    [[nodiscard]] bool isMounted() const override { return m_mounted; }
    [[nodiscard]] std::weak_ptr<const void> lifetime() const override;
    [[nodiscard]] RenderObject* findRenderObject() const override;
    [[nodiscard]] FrameScheduler& scheduler() const override;

    virtual void visitChildren(const std::function<void(Element&)>& visitor) = 0;

    void markNeedsBuild();
    // Rebuilds when dirty and active; the build owner calls this in depth order.
    void rebuild();
    // A scope this element depends on changed in a way that concerns it.
    virtual void didChangeDependencies();

protected:
    friend class BuildOwner;
    friend class InheritedElement;
    friend class RenderElement;
    friend class ComponentElement;
    friend class ParentDataElement;
    friend class TickerMode;

    // Places the element under the parent (null for the root, which names its owner).
    virtual void mount(Element* parent, ComponentPtr component, BuildOwner* owner = nullptr);
    // Takes a new component of the same type and key.
    virtual void update(ComponentPtr component);
    virtual void performRebuild() = 0;
    // Leaves the tree for now; it may come back in the same frame under a global key.
    virtual void deactivate();
    virtual void activate();
    // Leaves the tree for good.
    virtual void unmount();

    // Updates, replaces, inflates or removes one child for the new component (null removes).
    // The caller stores the result and then re-places render boxes if they changed.
    std::unique_ptr<Element> updateChild(std::unique_ptr<Element> child, ComponentPtr component);
    std::unique_ptr<Element> inflate(ComponentPtr component);
    void deactivateChild(std::unique_ptr<Element> child);
    // From an element's own unmount: the child leaves for good before its parent does.
    static void unmountChild(std::unique_ptr<Element> child) { child->unmount(); }
    // Gives up a child that a global key moves elsewhere.
    virtual std::unique_ptr<Element> forgetChild(Element& child) = 0;
    // The render box of a child changed identity; render elements re-place their children.
    virtual void childRenderBoxChanged();

    [[nodiscard]] const InheritedComponent*
    dependOnInheritedOfType(InheritedKey key, std::optional<int> aspect) override;
    [[nodiscard]] const InheritedComponent* findInheritedOfType(InheritedKey key) const override;

    // The nearest scope of each type: a few dozen at most, so a flat list read by pointer.
    using InheritedMap = std::vector<std::pair<InheritedKey, InheritedElement*>>;
    // The scopes visible from here; shared with the parent unless this element adds one.
    virtual void updateInheritance();
    std::shared_ptr<const InheritedMap> m_inherited;
    bool m_dirty = true;
    bool m_dependenciesChanged = false;

private:
    // What this element asked of one scope. Kept here rather than in the scope, so that a
    // rebuild asking again finds it among this element's few scopes.
    struct Dependency {
        // None for a type that no scope above publishes: the scopes above stay those this
        // element was mounted or moved under, so asking again finds none without a search.
        InheritedElement* scope = nullptr;
        // The type it was found by, while the scopes above are those it was found among.
        InheritedKey key = nullptr;
        bool everything = false;
        // The aspects below 64 already in the set, so that asking again costs a bit test.
        std::uint64_t aspectBits = 0;
        // Made on the first aspect: most lookups ask for everything, and a rebuild searches
        // these entries, so they stay small.
        std::unique_ptr<std::set<int>> aspects;
    };

    void attachUnder(Element* parent);
    void activateSubtree();
    void deactivateSubtree();
    [[nodiscard]] InheritedElement* scopeOf(InheritedKey key) const;
    [[nodiscard]] const Dependency* dependencyOn(const InheritedElement& scope) const;

    ComponentPtr m_component;
    Element* m_parent = nullptr;
    BuildOwner* m_owner = nullptr;
    int m_depth = 0;
    bool m_active = false;
    bool m_mounted = false;
    std::vector<Dependency> m_dependencies;
    // Made when first asked for: few elements are ever watched from outside.
    mutable std::shared_ptr<const void> m_lifetime;
    // Made with the first ticker made here, and pointed at the new place's scope on a move.
    std::unique_ptr<TickerModeRelay> m_tickerRelay;
};

// An element that builds exactly one child component.
class ComponentElement : public Element {
public:
    void visitChildren(const std::function<void(Element&)>& visitor) override;
    [[nodiscard]] Element* child() const { return m_child.get(); }

protected:
    void mount(Element* parent, ComponentPtr component, BuildOwner* owner) override;
    void update(ComponentPtr component) override;
    void performRebuild() override;
    void unmount() override;
    std::unique_ptr<Element> forgetChild(Element& child) override;
    [[nodiscard]] virtual ComponentPtr build() = 0;

private:
    std::unique_ptr<Element> m_child;
};

} // namespace toolkit
