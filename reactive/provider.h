/*
 * Turns plain functions into value holders. A definition holds only the build function; the
 * container asks elementIn for the element that stores the value, and the factory passed along
 * makes one bound to its owner. The element's performBuild runs the function with a Ref and
 * assigns the result. Families pass the key as well, and slots are providers whose build throws
 * unless an override supplies another one. Elements refer back to their definition, so it must
 * outlive them.
 */
#pragma once

#include "reactive/container.h"

#include <stdexcept>
#include <string>

namespace reactive {

namespace detail {
template <typename T>
class ComputedElement final : public ValueElement<T> {
public:
    ComputedElement(Container& owner, const Definition& definition, std::function<T(Ref&)> build)
        : ValueElement<T>(owner, definition), m_build(std::move(build))
    {}

protected:
    // If the build throws, assign is not reached and the exception leaves through this call.
    void performBuild(Ref& ref) override { this->assign(m_build(ref)); }

private:
    std::function<T(Ref&)> m_build;
};
} // namespace detail

// A holder whose value is computed by its build from what it watches.
template <typename T>
class Provider final : public detail::Definition, public Selectable<Provider<T>> {
public:
    using Value = T;
    using Build = std::function<T(Ref&)>;

    explicit Provider(Build build, Lifetime lifetime = Lifetime::AutoDispose,
                      Scoping scoping = Scoping::Shared)
        : Definition(lifetime, scoping), m_build(std::move(build))
    {}

    [[nodiscard]] Override overrideWithValue(T value) const
    {
        // The replacement build ignores its Ref and so watches nothing; a rebuild gives the same
        // value again.
        return {this, [this, value](Container& owner) {
                    return std::make_unique<detail::ComputedElement<T>>(
                        owner, *this, [value](Ref&) { return value; });
                }};
    }

    detail::ValueElement<T>& elementIn(Container& container) const
    {
        return container.resolve<detail::ComputedElement<T>>(*this, [this](Container& owner) {
            return std::make_unique<detail::ComputedElement<T>>(owner, *this, m_build);
        });
    }

private:
    Build m_build;
};

// One computed holder per key (keys need operator<).
template <typename T, typename Key>
class ProviderFamily final : public detail::Definition {
public:
    using Build = std::function<T(Ref&, const Key&)>;

    class Member final : public Selectable<Member> {
    public:
        using Value = T;
        Member(const ProviderFamily& family, Key key) : m_family(&family), m_key(std::move(key)) {}

        detail::ValueElement<T>& elementIn(Container& container) const
        {
            // The build captures the family pointer and its own copy of the key, not this Member,
            // which is often a temporary from operator() and may be gone when the element
            // rebuilds.
            const ProviderFamily* family = m_family;
            return container.resolveMember<detail::ComputedElement<T>>(
                *family, m_key, [&](Container& owner) {
                    return std::make_unique<detail::ComputedElement<T>>(
                        owner, *family,
                        [family, key = m_key](Ref& ref) { return family->m_build(ref, key); });
                });
        }

    private:
        // Not owned: a member is a cheap handle that is valid only while its family lives.
        const ProviderFamily* m_family;
        Key m_key;
    };

    explicit ProviderFamily(Build build, Lifetime lifetime = Lifetime::AutoDispose,
                            Scoping scoping = Scoping::Shared)
        : Definition(lifetime, scoping), m_build(std::move(build))
    {}

    [[nodiscard]] Member operator()(Key key) const { return Member(*this, std::move(key)); }

private:
    Build m_build;
};

// Thrown by a slot read where no container in the chain overrides it.
class SlotNotOverridden final : public std::logic_error {
public:
    explicit SlotNotOverridden(const std::string& name)
        : std::logic_error("slot " + name + " is not overridden in this scope")
    {}
};

// A holder that only a (scoped) container's override gives a value; reading it elsewhere fails.
template <typename T>
[[nodiscard]] Provider<T> slot(std::string name)
{
    // The explicit T return type is needed: a body that only throws would deduce void and not fit
    // Build. The provider is returned as a temporary because definitions cannot be copied.
    // slot<int>("user") read without an override throws "slot user is not overridden in this
    // scope".
    return Provider<T>([name = std::move(name)](Ref&) -> T { throw SlotNotOverridden(name); });
}

} // namespace reactive
