#pragma once

#include "reactive/container.h"
#include "reactive/provider.h"
#include "reactive/subscription.h"

#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>

namespace xbpanel {

// A view of one holder: it rebuilds when the holder's value changes and only then, so that a
// busy holder (the traffic samples) rebuilds the card that shows it and nothing around it.
template <typename T>
class HomeHolderView final : public toolkit::StatefulComponent {
public:
    using Builder = std::function<toolkit::ComponentPtr(toolkit::BuildContext&, const T&)>;

    HomeHolderView(reactive::Container& container, const reactive::Provider<T>& holder,
                   Builder builder)
        : m_container(container), m_holder(&holder), m_builder(std::move(builder))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override
    {
        return std::make_unique<ViewState>();
    }

private:
    class ViewState final : public toolkit::StateOf<HomeHolderView> {
    public:
        toolkit::ComponentPtr build(toolkit::BuildContext& context) override
        {
            const HomeHolderView& view = this->component();
            return view.m_builder(context, view.m_container.read(*view.m_holder));
        }

    protected:
        void initState() override
        {
            const HomeHolderView& view = this->component();
            m_subscription = view.m_container.listen(*view.m_holder, [this](const T*, const T&) {
                if (this->isMounted())
                    this->setState();
            });
        }
        void dispose() override { m_subscription = {}; }

    private:
        reactive::Subscription m_subscription;
    };

    reactive::Container& m_container;
    const reactive::Provider<T>* m_holder;
    Builder m_builder;
};

} // namespace xbpanel
