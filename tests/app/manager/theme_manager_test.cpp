#include "app/manager/theme_manager.h"

#include "app/manager/kit_text_measure.h"
#include "app/presentation/dialogs.h"
#include "app/providers/actions/theme_action.h"
#include "app/providers/global_state.h"
#include "app/providers/runtime_holders.h"
#include "tests/app/manager/manager_fixture.h"
#include "tests/support/loaded_messages.h"

#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "toolkit/widgets/media_scope.h"

namespace manager {
namespace {

using namespace std::chrono_literals;

class ThemeManagerTest : public manager_test::ManagerFixture {
protected:
    ThemeManagerTest() : ManagerFixture({providers::globalStateProvider.overrideWithValue(&global)})
    {
        // The kit's application root publishes the view's measurer above the managers.
        mount(std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<ThemeManager>(
            container, theme, testChild([this](toolkit::BuildContext& context) {
                topInset = toolkit::MediaScope::paddingOf(context).top;
                scopeSize = lumiq::ViewScope::sizeOf(context);
                viewMeasure = &lumiq::Measure::of(context);
            }))));
        view.advance(100ms);
    }

    void setFacts(const std::function<void(toolkit::MediaFacts&)>& change)
    {
        toolkit::MediaFacts facts = view.root().mediaFacts();
        change(facts);
        view.setMediaFacts(facts);
        view.advance(100ms);
    }
    [[nodiscard]] common::ViewSize viewSize()
    {
        return container.read(providers::viewSizeProvider);
    }

    l10n::AppLocalizations words{test_support::messageRegistry()};
    presentation::Dialogs dialogs{words};
    providers::GlobalState global{dialogs};
    providers::ThemeAction theme{container, [] { return models::Brightness::Light; }};
    double topInset = -1;
    QSizeF scopeSize;
    const lumiq::Measure* viewMeasure = nullptr;
};

TEST_F(ThemeManagerTest, ATopInsetAboveThreeTenthsOfTheHeightBecomes20)
{
    struct Case {
        const char* name;
        double top;
        double expected;
    };
    const Case cases[] = {
        {"half of the height", 500, 20},
        {"a quarter of the height", 250, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setFacts([&](toolkit::MediaFacts& facts) {
            facts.size = QSizeF(800, 1000);
            facts.padding.top = c.top;
        });
        EXPECT_EQ(topInset, c.expected);
    }
}

TEST_F(ThemeManagerTest, EachLayoutReportsTheAvailableSizeToTheViewScope)
{
    EXPECT_EQ(viewSize(), (common::ViewSize{800, 600}));
    EXPECT_EQ(scopeSize, QSizeF(800, 600));
    setFacts([](toolkit::MediaFacts& facts) { facts.size = QSizeF(1024, 700); });
    EXPECT_EQ(viewSize(), (common::ViewSize{1024, 700}));
    EXPECT_EQ(scopeSize, QSizeF(1024, 700));
}

TEST_F(ThemeManagerTest, TheGlobalMeasureIsTheViewsAndFollowsTheTextScale)
{
    const double before = global.measure().textHeight("Pelaxon", 14);
    EXPECT_EQ(&dynamic_cast<const KitTextMeasure&>(global.measure()).kitMeasure(), viewMeasure);
    setFacts([](toolkit::MediaFacts& facts) { facts.textScale = 1.4; });
    const auto& measure = dynamic_cast<const KitTextMeasure&>(global.measure());
    EXPECT_EQ(&measure.kitMeasure(), viewMeasure);
    EXPECT_EQ(measure.kitMeasure().textScale(), 1.4);
    EXPECT_GT(measure.textHeight("Pelaxon", 14), before * 1.2);
}

} // namespace
} // namespace manager
