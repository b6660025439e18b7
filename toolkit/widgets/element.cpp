#include "toolkit/widgets/element.h"

#include "toolkit/foundation/error_reporter.h"
#include "toolkit/rendering/render_object.h"
#include "toolkit/widgets/build_owner.h"
#include "toolkit/widgets/error_placeholder.h"
#include "toolkit/widgets/inherited_element.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/ticker_mode_relay.h"

#include "reactive/failure_report.h"

#include <algorithm>
#include <cassert>
#include <exception>

namespace toolkit {

namespace {

// Takes a node out of its parent's children, keeping the others in order.
void leaveRenderParent(RenderObject& node)
{
    RenderObject* parent = node.parent();
    if (!parent)
        return;
    std::vector<RenderObject*> others;
    parent->visitChildren([&node, &others](RenderObject& child) {
        if (&child != &node)
            others.push_back(&child);
    });
    parent->setChildren(others);
}

// How many placeholders are being built: a placeholder whose own build fails gets the plain
// box instead, rather than another placeholder of the same kind without end.
int placeholderDepth = 0;

enum class Building { Content, Placeholder };

// Counts a placeholder while its subtree is built below the element that failed.
class PlaceholderLevel final {
public:
    explicit PlaceholderLevel(Building building) : m_entered(building == Building::Placeholder)
    {
        if (m_entered)
            ++placeholderDepth;
    }
    ~PlaceholderLevel()
    {
        if (m_entered)
            --placeholderDepth;
    }
    PlaceholderLevel(const PlaceholderLevel&) = delete;
    PlaceholderLevel& operator=(const PlaceholderLevel&) = delete;

private:
    bool m_entered;
};

} // namespace

Element::Element() = default;

Element::~Element() = default;

std::weak_ptr<const void> Element::lifetime() const
{
    if (!m_lifetime)
        m_lifetime = std::make_shared<char>(0);
    return m_lifetime;
}

RenderObject* Element::findRenderObject() const
{
    RenderObject* found = nullptr;
    const_cast<Element*>(this)->visitChildren([&found](Element& child) {
        if (!found)
            found = child.findRenderObject();
    });
    return found;
}

FrameScheduler& Element::scheduler() const
{
    return m_owner->scheduler();
}

void Element::mount(Element* parent, ComponentPtr component, BuildOwner* owner)
{
    m_parent = parent;
    m_component = std::move(component);
    m_owner = parent ? parent->m_owner : owner;
    assert(m_owner);
    m_depth = parent ? parent->m_depth + 1 : 0;
    m_active = true;
    m_mounted = true;
    updateInheritance();
    if (GlobalKeySlot* slot = m_component->key().globalSlot())
        slot->element = this;
}

void Element::update(ComponentPtr component)
{
    assert(Component::canUpdate(*m_component, *component));
    m_component = std::move(component);
}

void Element::updateInheritance()
{
    m_inherited = m_parent ? m_parent->m_inherited : nullptr;
}

void Element::markNeedsBuild()
{
    if (!m_active || m_dirty)
        return;
    m_dirty = true;
    m_owner->scheduleBuildFor(*this);
}

void Element::rebuild()
{
    if (!m_active || !m_dirty)
        return;
    m_owner->countRebuild();
    performRebuild();
}

void Element::didChangeDependencies()
{
    m_dependenciesChanged = true;
    markNeedsBuild();
}

void Element::deactivate()
{
    for (const Dependency& dependency : m_dependencies) {
        if (dependency.scope)
            dependency.scope->removeDependent(*this);
    }
    m_dependenciesChanged = !m_dependencies.empty();
    m_dependencies.clear();
    m_active = false;
}

void Element::activate()
{
    m_active = true;
    if (m_tickerRelay)
        m_tickerRelay->follow(TickerMode::notifierOf(*this));
    // Scopes above the new place may differ; whoever read one reads again.
    if (m_dependenciesChanged) {
        m_dirty = false;
        didChangeDependencies();
    }
}

void Element::unmount()
{
    if (m_active)
        deactivate();
    if (m_dirty)
        std::erase(m_owner->m_dirty, this);
    if (GlobalKeySlot* slot = m_component->key().globalSlot(); slot && slot->element == this)
        slot->element = nullptr;
    m_mounted = false;
}

void Element::deactivateSubtree()
{
    visitChildren([](Element& child) { child.deactivateSubtree(); });
    deactivate();
}

void Element::activateSubtree()
{
    // Every way in deactivates first, which dropped the dependencies of the old place.
    updateInheritance();
    activate();
    visitChildren([](Element& child) { child.activateSubtree(); });
}

void Element::attachUnder(Element* parent)
{
    m_parent = parent;
    std::function<void(Element&)> redepth = [&redepth](Element& element) {
        element.m_depth = element.m_parent->m_depth + 1;
        element.visitChildren(redepth);
    };
    redepth(*this);
    activateSubtree();
}

std::unique_ptr<Element> Element::updateChild(std::unique_ptr<Element> child,
                                              ComponentPtr component)
{
    std::unique_ptr<Element> result;
    if (component && child && child->m_component == component) {
        result = std::move(child);
    } else if (component && child && Component::canUpdate(*child->m_component, *component)) {
        child->update(std::move(component));
        result = std::move(child);
    } else {
        if (child)
            deactivateChild(std::move(child));
        if (component)
            result = inflate(std::move(component));
    }
    return result;
}

std::unique_ptr<Element> Element::inflate(ComponentPtr component)
{
    if (GlobalKeySlot* slot = component->key().globalSlot(); slot && slot->element) {
        Element& existing = *slot->element;
        std::unique_ptr<Element> moved = m_owner->takeInactive(existing);
        // An element deactivated earlier in this update can still hang in the render tree
        // where it was, until its old parent updates its children.
        if (moved) {
            if (RenderObject* node = moved->findRenderObject())
                leaveRenderParent(*node);
        }
        if (!moved && existing.m_parent) {
            Element* previousParent = existing.m_parent;
            moved = previousParent->forgetChild(existing);
            previousParent->childRenderBoxChanged();
            // Taken while still in place: it leaves the scopes above as an inactive element
            // did, so that whoever read one reads again where it lands.
            if (moved)
                moved->deactivateSubtree();
        }
        if (moved) {
            moved->attachUnder(this);
            if (moved->m_component != component)
                moved->update(std::move(component));
            return moved;
        }
    }
    std::unique_ptr<Element> element = component->createElement();
    element->mount(this, std::move(component));
    return element;
}

void Element::deactivateChild(std::unique_ptr<Element> child)
{
    child->m_parent = nullptr;
    child->deactivateSubtree();
    m_owner->addInactive(std::move(child));
}

void Element::childRenderBoxChanged()
{
    if (m_parent)
        m_parent->childRenderBoxChanged();
}

InheritedElement* Element::scopeOf(InheritedKey key) const
{
    if (!m_inherited)
        return nullptr;
    for (const auto& [scopeKey, scope] : *m_inherited) {
        if (scopeKey == key)
            return scope;
    }
    return nullptr;
}

const Element::Dependency* Element::dependencyOn(const InheritedElement& scope) const
{
    const auto it = std::ranges::find(m_dependencies, &scope, &Dependency::scope);
    return it == m_dependencies.end() ? nullptr : &*it;
}

const InheritedComponent* Element::dependOnInheritedOfType(InheritedKey key,
                                                           std::optional<int> aspect)
{
    // A rebuild asks again what it asked before: its few dependencies answer that without a
    // search of every scope above.
    auto it = std::ranges::find(m_dependencies, key, &Dependency::key);
    if (it == m_dependencies.end()) {
        InheritedElement* scope = scopeOf(key);
        if (!scope) {
            m_dependencies.push_back({.scope = nullptr,
                                      .key = key,
                                      .everything = false,
                                      .aspectBits = 0,
                                      .aspects = nullptr});
            return nullptr;
        }
        it = std::ranges::find(m_dependencies, scope, &Dependency::scope);
        if (it == m_dependencies.end()) {
            m_dependencies.push_back({.scope = scope,
                                      .key = key,
                                      .everything = false,
                                      .aspectBits = 0,
                                      .aspects = nullptr});
            it = std::prev(m_dependencies.end());
            scope->addDependent(*this);
        }
    } else if (!it->scope) {
        return nullptr;
    }
    const auto addAspect = [&it](int value) {
        if (!it->aspects)
            it->aspects = std::make_unique<std::set<int>>();
        it->aspects->insert(value);
    };
    if (!aspect) {
        it->everything = true;
    } else if (*aspect < 0 || *aspect >= 64) {
        addAspect(*aspect);
    } else if (const std::uint64_t bit = std::uint64_t{1} << *aspect; !(it->aspectBits & bit)) {
        it->aspectBits |= bit;
        addAspect(*aspect);
    }
    return it->scope->inheritedComponent().answerFor(key);
}

const InheritedComponent* Element::findInheritedOfType(InheritedKey key) const
{
    const InheritedElement* scope = scopeOf(key);
    return scope ? scope->inheritedComponent().answerFor(key) : nullptr;
}

void ComponentElement::visitChildren(const std::function<void(Element&)>& visitor)
{
    if (m_child)
        visitor(*m_child);
}

void ComponentElement::mount(Element* parent, ComponentPtr component, BuildOwner* owner)
{
    Element::mount(parent, std::move(component), owner);
    rebuild();
}

void ComponentElement::update(ComponentPtr component)
{
    Element::update(std::move(component));
    m_dirty = true;
    rebuild();
}

void ComponentElement::performRebuild()
{
    m_dirty = false;
    ComponentPtr next;
    Building building = Building::Content;
    try {
        next = build();
    } catch (const std::exception&) {
        const std::exception_ptr error = std::current_exception();
        reportError("toolkit build", error);
        next = placeholderDepth > 0
                   ? ErrorPlaceholder::plain()
                   : ErrorPlaceholder::build({error, reactive::describeError(error)});
        building = Building::Placeholder;
    }
    const PlaceholderLevel level(building);
    // A child updated in place stays reachable while it updates, so any change of the render
    // node below it reaches the render parent as it happens; only a new child is compared.
    if (m_child && next && Component::canUpdate(m_child->component(), *next)) {
        if (m_child->componentPtr() != next)
            m_child->update(std::move(next));
        return;
    }
    RenderObject* before = m_child ? m_child->findRenderObject() : nullptr;
    m_child = updateChild(std::move(m_child), std::move(next));
    if (findRenderObject() != before)
        childRenderBoxChanged();
}

void ComponentElement::unmount()
{
    if (m_child) {
        m_child->unmount();
        m_child.reset();
    }
    Element::unmount();
}

std::unique_ptr<Element> ComponentElement::forgetChild(Element& child)
{
    assert(m_child.get() == &child);
    (void)child;
    return std::move(m_child);
}

} // namespace toolkit
