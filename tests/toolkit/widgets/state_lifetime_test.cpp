#include "toolkit/widgets/state_lifetime.h"

#include "toolkit/foundation/listenable.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateful_component.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {
namespace {

class LifetimeTicks final : public ChangeNotifier {
public:
    void tick() const { notifyListeners(); }
};

// What a lifetime probe saw, kept outside it so that it can be read after it is gone.
struct LifetimeLog {
    const LifetimeTicks* outside = nullptr;
    int heard = 0;
    std::optional<reactive::LifetimeToken::Watch> alive;
    std::function<void()> tickOwn;
};

// Listens to a source outside it and to one it owns and frees in its own dispose.
class LifetimeProbe final : public StatefulComponent {
public:
    explicit LifetimeProbe(LifetimeLog& log) : m_log(log) {}
    [[nodiscard]] LifetimeLog& log() const { return m_log; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    LifetimeLog& m_log;
};

class LifetimeProbeState final : public StateLifetime<LifetimeProbe> {
public:
    ComponentPtr build(BuildContext&) override { return ConstrainedBox::sized(4, 4); }

protected:
    void initState() override
    {
        LifetimeLog& log = component().log();
        listen(const_cast<LifetimeTicks&>(*log.outside), [&log] { ++log.heard; });
        listen(*m_own, [&log] { ++log.heard; });
        log.alive = alive();
        log.tickOwn = [own = m_own.get()] { own->tick(); };
    }
    void dispose() override
    {
        component().log().tickOwn = {};
        m_own.reset();
    }

private:
    std::unique_ptr<LifetimeTicks> m_own = std::make_unique<LifetimeTicks>();
};

std::unique_ptr<State> LifetimeProbe::createState() const
{
    return std::make_unique<LifetimeProbeState>();
}

TEST(StateLifetime, ListenersAndAliveEndWhenTheStateLeavesTheTree)
{
    LifetimeTicks outside;
    LifetimeLog log{.outside = &outside};
    HeadlessView view{{50, 50}};
    view.setContent(std::make_shared<LifetimeProbe>(log));
    view.pump();
    outside.tick();
    log.tickOwn();
    EXPECT_EQ(log.heard, 2);
    EXPECT_TRUE(log.alive->isAlive());

    // The state frees its own source in dispose: its listener has ended before that.
    view.setContent(ConstrainedBox::sized(4, 4));
    view.pump();
    outside.tick();
    EXPECT_EQ(log.heard, 2);
    EXPECT_FALSE(outside.hasListeners());
    EXPECT_FALSE(log.alive->isAlive());
}

} // namespace
} // namespace toolkit
