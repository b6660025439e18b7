/*
 * Checks what happens when a component throws while it is built: a placeholder takes its slot, the
 * failure is reported, and the rest of the tree lives on. A shared switch makes the test component
 * throw or succeed, and the fixture collects the reports through the failure sink. Sink and
 * placeholder builder are global settings, so the fixture resets both after each test.
 */
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/error_placeholder.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/layout_components.h"

#include "reactive/failure_report.h"
#include "tests/toolkit/widgets/probes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace toolkit {
namespace {

using testing::BuildProbe;
using testing::LifeProbe;
using testing::LifeProbeState;

// Names the area below it, as an edition's boundary would, for the placeholder to read.
class PlaceholderAreaScope final : public InheritedComponent {
public:
    PlaceholderAreaScope(std::string name, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_name(std::move(name))
    {}

    [[nodiscard]] const std::string& name() const { return m_name; }
    bool updateShouldNotify(const InheritedComponent& old) const override
    {
        // The cast is unchecked and relies on being handed the previous scope of this same type.
        return static_cast<const PlaceholderAreaScope&>(old).m_name != m_name;
    }

private:
    std::string m_name;
};

// Builds a sized box, or throws while the shared switch says so.
class FlakyBuild final : public StatelessComponent {
public:
    // Stores the address of the switch, not its value, so a test can flip it between frames; the
    // bool must outlive the component. Flipping it does not cause a build by itself.
    explicit FlakyBuild(const bool& failing, Key key = {})
        : StatelessComponent(std::move(key)), m_failing(&failing)
    {}

    ComponentPtr build(BuildContext&) const override
    {
        if (*m_failing)
            throw std::runtime_error("flaky build");
        return ConstrainedBox::sized(40, 40);
    }

private:
    const bool* m_failing;
};

class ErrorPlaceholderTest : public ::testing::Test {
protected:
    // The sink captures this fixture and keeps the message of each failure, in the order they
    // arrive.
    ErrorPlaceholderTest()
    {
        reactive::setFailureSink(
            [this](const reactive::Failure& failure) { reported.push_back(failure.error); });
    }
    // Runs before the members are destroyed, so the sink is detached while the list it writes to
    // still exists.
    ~ErrorPlaceholderTest() override
    {
        ErrorPlaceholder::setBuilder({});
        reactive::setFailureSink({});
    }

    // A fresh tree each time, so that every element updates and the flaky one builds again.
    void show(const GlobalKey& flakyKey)
    {
        view.setContent(Flex::row({
            std::make_shared<LifeProbe>("sibling", log),
            std::make_shared<PlaceholderAreaScope>(
                "nodes", std::make_shared<FlakyBuild>(failing, flakyKey.key())),
        }));
        view.pump();
    }

    // Declared before the view, because the components in its tree point at the switch and the log
    // until it is torn down.
    bool failing = false;
    std::vector<std::string> reported;
    std::vector<std::string> log;
    HeadlessView view{{200, 100}};
};

TEST_F(ErrorPlaceholderTest, AFailedBuildShowsThePlaceholderForThatSubtreeUntilItBuildsAgain)
{
    std::vector<std::string> placeholders;
    ErrorPlaceholder::setBuilder([&placeholders](const BuildFailure& failure) {
        // The failure is captured by value, since the probe builds after this builder has
        // returned.
        return std::make_shared<BuildProbe>([&placeholders, failure](BuildContext& context) {
            // Null when no scope lies above, which would put "none" in the list and fail the
            // comparison below.
            const auto* area = context.dependOnInherited<PlaceholderAreaScope>();
            placeholders.push_back((area ? area->name() : "none") + ": " + failure.message);
        });
    });
    GlobalKey flaky;
    show(flaky);
    ASSERT_NE(flaky.currentRenderBox(), nullptr);
    EXPECT_EQ(flaky.currentRenderBox()->size(), QSizeF(40, 40));

    failing = true;
    show(flaky);
    // The placeholder stands where the failed subtree stood and reads the scopes of that place;
    // the failure is reported once and the sibling keeps its state.
    EXPECT_EQ(placeholders, std::vector<std::string>{"nodes: flaky build"});
    EXPECT_EQ(reported, std::vector<std::string>{"flaky build"});
    // The key still finds a box while the build fails, now the 10 by 10 one of the placeholder in
    // place of 40 by 40.
    EXPECT_EQ(flaky.currentRenderBox()->size(), QSizeF(10, 10));
    EXPECT_EQ(std::count(log.begin(), log.end(), "init sibling"), 1);

    failing = false;
    show(flaky);
    // The next good build brings the real box back. The counts stay at one, since a successful
    // build neither asks for a placeholder nor reports.
    EXPECT_EQ(flaky.currentRenderBox()->size(), QSizeF(40, 40));
    EXPECT_EQ(placeholders.size(), 1u);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(ErrorPlaceholderTest, WithoutABuilderOrWhenThePlaceholderFailsThePlainBoxFillsTheSlot)
{
    struct Case {
        const char* name;
        bool placeholderFails;
        std::size_t reports;
    };
    // The failing placeholder counts two reports: one for the component and one for the
    // placeholder that was to replace it.
    const Case cases[] = {
        {"default builder", false, 1},
        {"failing placeholder", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reported.clear();
        bool placeholderFailing = c.placeholderFails;
        if (c.placeholderFails) {
            ErrorPlaceholder::setBuilder([&placeholderFailing](const BuildFailure&) {
                // Throws in its own build, after the builder has returned normally.
                return std::make_shared<FlakyBuild>(placeholderFailing);
            });
        } else {
            ErrorPlaceholder::setBuilder({});
        }
        failing = true;
        GlobalKey flaky;
        // The align lets the sized box be smaller than the view, so the slot is exactly 120 by 60.
        // That size tells the plain box, which fills the slot, from the content.
        view.setContent(std::make_shared<Align>(
            ConstrainedBox::sized(120, 60, std::make_shared<FlakyBuild>(failing, flaky.key()))));
        view.pump();
        ASSERT_NE(flaky.currentRenderBox(), nullptr);
        EXPECT_EQ(flaky.currentRenderBox()->size(), QSizeF(120, 60));
        EXPECT_EQ(reported.size(), c.reports);
        // Empties the tree while the key and the switch of this round still exist, and lets the
        // next case start from nothing.
        view.setContent(nullptr);
        view.pump();
    }
}

} // namespace
} // namespace toolkit
