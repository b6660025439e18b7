#pragma once

#include "reactive/container.h"

#include <optional>

namespace reactive {

namespace detail {
template <typename N>
class NotifierElement;
}

// Base of notifier holders: a class with a build that gives the initial state and methods that
// change it. Each build of the holder makes a new object; once the holder rebuilds or is disposed
// the earlier object ignores writes and state() keeps its last value. Methods that co_await check
// isMounted() afterwards (keeping themselves alive with the shared_ptr they were reached by).
template <typename T>
class Notifier {
public:
    using Value = T;

    Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;
    virtual ~Notifier() = default;

    [[nodiscard]] const T& state() const { return m_element ? m_element->value() : *m_finalState; }
    [[nodiscard]] bool isMounted() const { return m_element != nullptr; }

    // Replaces the state; watchers hear of it only when it differs by ==.
    void setState(T value)
    {
        if (!m_element)
            return;
        detail::Graph::Operation operation(m_element->graph());
        m_element->assign(std::move(value));
    }

    // setState(change(state())).
    template <typename Change>
    void update(Change&& change)
    {
        if (m_element)
            setState(std::forward<Change>(change)(state()));
    }

protected:
    virtual T build(Ref& ref) = 0;
    // The current build's Ref; throws DisposedError once the holder is gone.
    [[nodiscard]] const Ref& ref() const
    {
        if (!m_ref)
            throw DisposedError();
        return *m_ref;
    }

private:
    template <typename N>
    friend class detail::NotifierElement;

    detail::ValueElement<T>* m_element = nullptr;
    std::optional<Ref> m_ref;
    std::optional<T> m_finalState;
};

namespace detail {
template <typename N>
class NotifierElement final : public ValueElement<typename N::Value> {
public:
    using T = typename N::Value;
    using Make = std::function<std::shared_ptr<N>()>;

    NotifierElement(Container& owner, const Definition& definition, Make make,
                    std::optional<T> initial)
        : ValueElement<T>(owner, definition), m_make(std::move(make)), m_initial(std::move(initial))
    {}

    [[nodiscard]] const std::shared_ptr<N>& notifier() const { return m_notifier; }

protected:
    void performBuild(Ref& ref) override
    {
        detach();
        m_notifier = m_make();
        Notifier<T>& notifier = *m_notifier;
        notifier.m_element = this;
        notifier.m_ref.emplace(ref);
        this->assign(m_initial ? *m_initial : notifier.build(ref));
    }

    void onDisposed() override { detach(); }

private:
    void detach()
    {
        if (!m_notifier)
            return;
        Notifier<T>& notifier = *m_notifier;
        notifier.m_element = nullptr;
        notifier.m_ref.reset();
        if (const T* last = this->valueIfAny())
            notifier.m_finalState = *last;
    }

    Make m_make;
    std::shared_ptr<N> m_notifier;
    std::optional<T> m_initial;
};
} // namespace detail

// A holder backed by a Notifier subclass N (default-constructed).
template <typename N>
class NotifierProvider final : public detail::Definition, public Selectable<NotifierProvider<N>> {
public:
    using Value = typename N::Value;

    explicit NotifierProvider(Lifetime lifetime = Lifetime::AutoDispose,
                              Scoping scoping = Scoping::Shared)
        : Definition(lifetime, scoping)
    {}

    // The holder starts from initial instead of N::build(); N and its methods stay.
    [[nodiscard]] Override overrideWithValue(Value initial) const
    {
        return {this, [this, initial](Container& owner) {
                    return std::make_unique<detail::NotifierElement<N>>(
                        owner, *this, [] { return std::make_shared<N>(); }, initial);
                }};
    }

    detail::NotifierElement<N>& notifierElementIn(Container& container) const
    {
        return container.resolve<detail::NotifierElement<N>>(*this, [this](Container& owner) {
            return std::make_unique<detail::NotifierElement<N>>(
                owner, *this, [] { return std::make_shared<N>(); }, std::nullopt);
        });
    }
    detail::ValueElement<Value>& elementIn(Container& container) const
    {
        return notifierElementIn(container);
    }
};

// One notifier holder per key; N is constructed from the key.
template <typename N, typename Key>
class NotifierFamily final : public detail::Definition {
public:
    class Member final : public Selectable<Member> {
    public:
        using Value = typename N::Value;
        Member(const NotifierFamily& family, Key key) : m_family(&family), m_key(std::move(key)) {}

        detail::NotifierElement<N>& notifierElementIn(Container& container) const
        {
            return container.resolveMember<detail::NotifierElement<N>>(
                *m_family, m_key, [&](Container& owner) {
                    return std::make_unique<detail::NotifierElement<N>>(
                        owner, *m_family, [key = m_key] { return std::make_shared<N>(key); },
                        std::nullopt);
                });
        }
        detail::ValueElement<Value>& elementIn(Container& container) const
        {
            return notifierElementIn(container);
        }

    private:
        const NotifierFamily* m_family;
        Key m_key;
    };

    explicit NotifierFamily(Lifetime lifetime = Lifetime::AutoDispose,
                            Scoping scoping = Scoping::Shared)
        : Definition(lifetime, scoping)
    {}

    [[nodiscard]] Member operator()(Key key) const { return Member(*this, std::move(key)); }
};

} // namespace reactive
