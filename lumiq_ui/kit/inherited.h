#pragma once

#include "toolkit/widgets/inherited_component.h"

#include <optional>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// The page scopes the kit scaffold and the navigation pages publish: how much of a page lies
// under its chrome, and whether it is the page being shown. Each tells its dependants only when
// its value changes.

// A NaN extent never equals anything, so a scope holding one always notifies: a page never
// keeps a layout made from a value that was not a number.

// The height of the header area above a page's content, if the scaffold fixed one.
class TopInsetScope final : public toolkit::InheritedComponent {
public:
    TopInsetScope(std::optional<double> inset, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_inset(inset)
    {}

    [[nodiscard]] static std::optional<double> maybeInsetOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const TopInsetScope&>(old).m_inset != m_inset;
    }

private:
    std::optional<double> m_inset;
};

// The height of the bottom chrome lying over a page's content.
class BottomInsetScope final : public toolkit::InheritedComponent {
public:
    BottomInsetScope(double inset, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_inset(inset)
    {}

    // 0 without a scope.
    [[nodiscard]] static double insetOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const BottomInsetScope&>(old).m_inset != m_inset;
    }

private:
    double m_inset;
};

// The height of the floating top bar.
class FloatingBarScope final : public toolkit::InheritedComponent {
public:
    FloatingBarScope(double height, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_height(height)
    {}

    [[nodiscard]] static std::optional<double> maybeHeightOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const FloatingBarScope&>(old).m_height != m_height;
    }

private:
    double m_height;
};

// Whether the page is the visible, current one.
class PageActivityScope final : public toolkit::InheritedComponent {
public:
    PageActivityScope(bool active, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_active(active)
    {}

    // True without a scope.
    [[nodiscard]] static bool isActiveOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const PageActivityScope&>(old).m_active != m_active;
    }

private:
    bool m_active;
};

} // namespace lumiq
