/*
 * Keeps one listener on the current listenable and turns each notification into a setState, which
 * runs the builder again.
 */
#include "toolkit/widgets/listenable_builder.h"

namespace toolkit {

namespace {

class ListenableBuilderState final : public StateOf<ListenableBuilder> {
public:
    ComponentPtr build(BuildContext& context) override { return component().builder()(context); }

protected:
    void initState() override { subscribe(); }
    void didUpdateComponent(const Component& old) override
    {
        // Compared by address: a new component over the same listenable keeps its subscription.
        if (&static_cast<const ListenableBuilder&>(old).listenable() != &component().listenable())
            subscribe();
    }
    void dispose() override { m_subscription.reset(); }

private:
    void subscribe()
    {
        m_subscription = ListenerSubscription(component().listenable(), [this] { setState(); });
    }

    // Its listener captures this state, so dispose must end it before the state goes.
    ListenerSubscription m_subscription;
};

} // namespace

std::unique_ptr<State> ListenableBuilder::createState() const
{
    return std::make_unique<ListenableBuilderState>();
}

} // namespace toolkit
