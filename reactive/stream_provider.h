#pragma once

#include "reactive/async_value.h"
#include "reactive/container.h"

namespace reactive {

namespace detail {
template <typename T>
class StreamElement;
}

// Feeds a stream holder from its build: typically captured by a Qt connection made with
// ref.context() as the context object. Values pushed after the build ended are ignored.
template <typename T>
class Emitter final {
public:
    explicit Emitter(std::shared_ptr<detail::BuildScope> scope) : m_scope(std::move(scope)) {}

    void push(T value) const { apply(AsyncValue<T>::withData(std::move(value)), nullptr); }
    void fail(std::exception_ptr error) const { apply(std::nullopt, std::move(error)); }

private:
    void apply(std::optional<AsyncValue<T>> next, std::exception_ptr error) const
    {
        auto* element = static_cast<detail::ValueElement<AsyncValue<T>>*>(m_scope->element);
        if (!element)
            return;
        detail::Graph::Operation operation(element->graph());
        element->assign(next ? std::move(*next) : element->value().failed(std::move(error)));
    }

    std::shared_ptr<detail::BuildScope> m_scope;
};

namespace detail {
template <typename T>
class StreamElement final : public ValueElement<AsyncValue<T>> {
public:
    using Build = std::function<void(Ref&, Emitter<T>)>;

    StreamElement(Container& owner, const Definition& definition, Build build)
        : ValueElement<AsyncValue<T>>(owner, definition), m_build(std::move(build))
    {}

protected:
    void performBuild(Ref& ref) override
    {
        const AsyncValue<T>* current = this->valueIfAny();
        this->assign(current ? current->reloading() : AsyncValue<T>::loading());
        m_build(ref, Emitter<T>(this->scope()));
    }

private:
    Build m_build;
};
} // namespace detail

// A holder fed by signals: loading until the first emit, then the latest emitted value.
template <typename T>
class StreamProvider final : public detail::Definition, public Selectable<StreamProvider<T>> {
public:
    using Value = AsyncValue<T>;
    using Build = std::function<void(Ref&, Emitter<T>)>;

    explicit StreamProvider(Build build, Lifetime lifetime = Lifetime::AutoDispose,
                            Scoping scoping = Scoping::Shared)
        : Definition(lifetime, scoping), m_build(std::move(build))
    {}

    detail::ValueElement<Value>& elementIn(Container& container) const
    {
        return container.resolve<detail::StreamElement<T>>(*this, [this](Container& owner) {
            return std::make_unique<detail::StreamElement<T>>(owner, *this, m_build);
        });
    }

private:
    Build m_build;
};

} // namespace reactive
