/*
 * Publishes the remote mode to a subtree and keeps a hold on FocusMovedByKey for the view it sits
 * in. The state takes the hold when it starts and drops it on disposal, and its build wraps the
 * child in a private scope. Both lookups search upwards for that scope and treat its absence as
 * off.
 */
#include "lumiq_ui/press/remote_focus_adapter.h"

#include "lumiq_ui/press/focus_moved_by_key.h"

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/view_scope.h"

namespace lumiq {
namespace {

class RemoteScope final : public toolkit::InheritedComponent {
public:
    RemoteScope(RemoteFocus remote, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_remote(remote)
    {}

    [[nodiscard]] RemoteFocus remote() const { return m_remote; }

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        // Dependants are notified only when the mode differs, not when the child alone is new.
        return static_cast<const RemoteScope&>(old).m_remote != m_remote;
    }

private:
    RemoteFocus m_remote;
};

class RemoteFocusAdapterState final : public toolkit::StateOf<RemoteFocusAdapter> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<RemoteScope>(component().remote(), component().child());
    }

protected:
    void initState() override
    {
        m_hold = FocusMovedByKey::instance().acquire(toolkit::ViewScope::of(context()));
    }
    // Resetting here ends the hold at disposal, without waiting for the state object to be
    // destroyed.
    void dispose() override { m_hold.reset(); }

private:
    std::unique_ptr<FocusMovedByKey::Hold> m_hold;
};

} // namespace

std::unique_ptr<toolkit::State> RemoteFocusAdapter::createState() const
{
    return std::make_unique<RemoteFocusAdapterState>();
}

bool RemoteFocusAdapter::isRemoteFocused(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<RemoteScope>();
    return scope && scope->remote() == RemoteFocus::On;
}

bool RemoteFocusAdapter::isRemoteFocused(const toolkit::FocusNode& node)
{
    const toolkit::BuildContext* context = node.context();
    // A node without a context has no place to search from and counts as not remote.
    const auto* scope = context ? context->findInherited<RemoteScope>() : nullptr;
    return scope && scope->remote() == RemoteFocus::On;
}

} // namespace lumiq
