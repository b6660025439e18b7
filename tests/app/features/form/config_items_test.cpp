#include "app/features/form/config_options_item.h"
#include "app/features/form/config_text_item.h"
#include "app/features/form/config_toggle_item.h"
#include "app/features/form/entry_dialog.h"

#include "app/providers/settings_holders.h"
#include "app/ui/localizations_scope.h"

#include "lumiq_ui/measure.h"
#include "lumiq_ui/theme.h"
#include "lumiq_ui/view_scope.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/spawn.h"
#include "tests/support/build_probe.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"

#include <gtest/gtest.h>

#include <chrono>

namespace form {
namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

constexpr QSizeF kConfigStageSize(900, 600);

// Rows on the first page of a navigator under the kit theme and the English messages, on the
// view's virtual clock.
class ConfigStage {
public:
    explicit ConfigStage(std::vector<ComponentPtr> rows) : view(kConfigStageSize)
    {
        toolkit::NavigatorOptions navigator;
        navigator.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([rows](toolkit::BuildContext&) -> ComponentPtr {
                toolkit::FlexOptions column;
                column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
                return toolkit::DecoratedBox::colored(lumiq::testing::kPage,
                                                      toolkit::Flex::column(rows, column));
            });
        view.setContent(std::make_shared<lumiq::Theme>(
            lumiq::testing::kitTheme(),
            std::make_shared<l10n::LocalizationsScope>(
                l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
                std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<lumiq::ViewScope>(
                    kConfigStageSize, false, QSizeF(),
                    std::make_shared<toolkit::Navigator>(navigator, navigatorKey.key()))))));
        settle();
    }

    void settle()
    {
        view.advance(milliseconds(1000));
        reactive::MicrotaskQueue::main().drain();
    }
    // Runs the clock on until `condition` holds, for at most ten virtual seconds.
    void settleUntil(const std::function<bool()>& condition)
    {
        for (int step = 0; step < 100 && !condition(); ++step) {
            view.advance(milliseconds(100));
            reactive::MicrotaskQueue::main().drain();
        }
    }
    [[nodiscard]] std::size_t routes() const
    {
        return navigatorKey.currentState<toolkit::NavigatorState>()->history().size();
    }
    [[nodiscard]] bool shows(const QString& text) { return centreOf(text).has_value(); }
    void tapText(const QString& text)
    {
        const std::optional<QPointF> at = centreOf(text);
        ASSERT_TRUE(at) << text.toStdString();
        view.tap(*at);
        settle();
    }
    // Replaces the dialog field's text and leaves the caret in it.
    void typeIntoField(const QString& text)
    {
        auto* field = lumiq::testing::findRender<toolkit::RenderEditable>(view.root().renderView());
        ASSERT_TRUE(field);
        view.tap(field->transformTo(nullptr).mapRect(QRectF(QPointF(), field->size())).center());
        view.pressKey(Qt::Key_A, Qt::ControlModifier);
        view.pressKey(Qt::Key_Delete);
        if (!text.isEmpty())
            view.inputMethod({}, text);
        settle();
    }

    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view;
    toolkit::GlobalKey navigatorKey;

private:
    [[nodiscard]] std::optional<QPointF> centreOf(const QString& text)
    {
        std::optional<QPointF> centre;
        visit(view.root().renderView(), [&](toolkit::RenderObject& object) {
            auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object);
            if (paragraph && paragraph->text().toPlainText() == text)
                centre = paragraph->transformTo(nullptr)
                             .mapRect(QRectF(QPointF(), paragraph->size()))
                             .center();
        });
        return centre;
    }
    static void visit(toolkit::RenderObject& at,
                      const std::function<void(toolkit::RenderObject&)>& each)
    {
        each(at);
        at.visitChildren([&each](toolkit::RenderObject& child) { visit(child, each); });
    }
};

// A title function that counts how often its row was built.
std::function<std::string(const l10n::AppLocalizations&)> countedTitle(std::string title,
                                                                       int& builds)
{
    return [title = std::move(title), &builds](const l10n::AppLocalizations&) {
        ++builds;
        return title;
    };
}

TEST(ConfigToggleItem, WritesItsOneFieldAndRebuildsOnlyWhenThatFieldChanges)
{
    reactive::Container container;
    using models::NetworkProps;
    int proxyBuilds = 0;
    int bypassBuilds = 0;
    const auto row = [&container](auto select, bool NetworkProps::*field, std::string title,
                                  int& builds) {
        return std::make_shared<ConfigToggleItem>(
            container, ConfigItemParts<bool>{
                           .selector = providers::networkSettingProvider.select(select),
                           .title = countedTitle(std::move(title), builds),
                           .onChanged = [field](reactive::Container& state, const bool& value) {
                               state.notifier(providers::networkSettingProvider)
                                   ->update([&](NetworkProps props) {
                                       props.*field = value;
                                       return props;
                                   });
                           }});
    };
    ConfigStage stage(
        {row([](const NetworkProps& p) { return p.systemProxy; }, &NetworkProps::systemProxy,
             "System proxy", proxyBuilds),
         row([](const NetworkProps& p) { return p.bypassPrivateRoute; },
             &NetworkProps::bypassPrivateRoute, "Bypass private addresses", bypassBuilds)});
    const NetworkProps before = container.read(providers::networkSettingProvider);
    ASSERT_EQ(proxyBuilds, 1);
    ASSERT_EQ(bypassBuilds, 1);

    stage.tapText("System proxy");
    NetworkProps expected = before;
    expected.systemProxy = !before.systemProxy;
    EXPECT_EQ(container.read(providers::networkSettingProvider), expected);
    EXPECT_EQ(proxyBuilds, 2);
    EXPECT_EQ(bypassBuilds, 1);

    container.notifier(providers::networkSettingProvider)->update([](NetworkProps props) {
        props.appendSystemDns = !props.appendSystemDns;
        return props;
    });
    stage.settle();
    EXPECT_EQ(proxyBuilds, 2);
    EXPECT_EQ(bypassBuilds, 1);
}

TEST(ConfigOptionsItem, AChoiceIsWrittenAndTheRowFollowsTheHolder)
{
    reactive::Container container;
    using models::AppSettingProps;
    ConfigStage stage({std::make_shared<ConfigOptionsItem<std::int64_t>>(
        container,
        ConfigItemParts<std::int64_t>{
            .selector = providers::appSettingProvider.select(
                [](const AppSettingProps& props) { return props.delayTestTimeout; }),
            .title = [](const l10n::AppLocalizations&) { return std::string("Timeout"); },
            .onChanged =
                [](reactive::Container& state, const std::int64_t& value) {
                    state.notifier(providers::appSettingProvider)
                        ->update([&](AppSettingProps props) {
                            props.delayTestTimeout = value;
                            return props;
                        });
                }},
        std::vector<std::int64_t>{5000, 8000},
        [](const std::int64_t& value, const l10n::AppLocalizations&) {
            return QString("%1 s").arg(value / 1000);
        })});
    ASSERT_TRUE(stage.shows("8 s"));

    stage.tapText("Timeout");
    stage.tapText("5 s");
    // The menu folds back into the row on a spring; the row shows its value once it is gone.
    stage.settleUntil([&stage] { return !stage.shows("8 s"); });
    EXPECT_EQ(container.read(providers::appSettingProvider).delayTestTimeout, 5000);
    EXPECT_FALSE(stage.shows("8 s"));
    EXPECT_TRUE(stage.shows("5 s"));
}

TEST(ConfigTextItem, WritesOnlyANormalisedEntryThatDiffersFromTheValue)
{
    const struct {
        const char* name;
        // None: the dialog is dismissed.
        std::optional<QString> typed;
        std::vector<std::string> writes;
    } cases[] = {
        {"normalised to the current value", "  http://probe.test/204  ", {}},
        {"the current value as it is", "http://probe.test/204", {}},
        {"a new value, normalised", " http://probe.test/gen ", {"http://probe.test/gen"}},
        {"dismissed", std::nullopt, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        reactive::Container container;
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([](models::PatchQueltConfig config) {
                config.testUrl = "http://probe.test/204";
                return config;
            });
        std::vector<std::string> writes;
        ConfigStage stage({std::make_shared<ConfigTextItem>(
            container,
            ConfigItemParts<std::string>{
                .selector = providers::patchQueltConfigProvider.select(
                    [](const models::PatchQueltConfig& config) { return config.testUrl; }),
                .title = [](const l10n::AppLocalizations& words) { return words.testUrl(); },
                .onChanged = [&writes](reactive::Container&,
                                       const std::string& value) { writes.push_back(value); }},
            ConfigTextOptions{
                .normaliser = [](const std::string& text) -> std::optional<std::string> {
                    return QString::fromStdString(text).trimmed().toStdString();
                }})});
        ASSERT_TRUE(stage.shows("http://probe.test/204"));

        stage.tapText("Test URL");
        ASSERT_EQ(stage.routes(), 2u);
        if (row.typed) {
            stage.typeIntoField(*row.typed);
            stage.view.pressKey(Qt::Key_Return);
        } else {
            stage.view.tap(QPointF(5, 5));
        }
        stage.settle();
        EXPECT_EQ(stage.routes(), 1u);
        EXPECT_EQ(writes, row.writes);
    }
}

QCoro::Task<void> openEntryDialog(toolkit::BuildContext* at, models::Field field,
                                  std::vector<std::optional<int>>* closed)
{
    closed->push_back(
        co_await showEntryDialog<int>(*at, "Add port", std::move(field), 5,
                                      [](const std::string& text) { return std::stoi(text); }));
}

TEST(EntryDialog, ConfirmingShowsTheFirstObjectionAndStaysOpenOrClosesWithTheConvertedEntry)
{
    const auto refuseOdd = [](const std::string& text) -> std::optional<std::string> {
        if (!text.empty() && (text.back() - '0') % 2 == 1)
            return "Odd ports are taken";
        return std::nullopt;
    };
    const struct {
        const char* name;
        std::string value;
        std::function<std::optional<std::string>(const std::string&)> validator;
        std::optional<QString> typed;
        // None: the dialog closes with the entry.
        std::optional<QString> message;
        std::optional<int> result;
    } cases[] = {
        {"empty without a validator", "", {}, std::nullopt, "Value cannot be empty", {}},
        {"empty, the validator lets it", "", refuseOdd, std::nullopt, "Value cannot be empty", {}},
        {"the validator objects", "", refuseOdd, "7891", "Odd ports are taken", {}},
        {"the first value", "7890", refuseOdd, std::nullopt, std::nullopt, 7890},
        {"an edited value", "7890", {}, "1080", std::nullopt, 1080},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        toolkit::BuildContext* at = nullptr;
        ConfigStage stage(
            {pelaxon::testing::probe([&at](toolkit::BuildContext& context) { at = &context; })});
        ASSERT_TRUE(at);
        std::vector<std::optional<int>> closed;
        reactive::spawn(openEntryDialog(at, {"Port", row.value, row.validator}, &closed),
                        "entry dialog");
        stage.settle();
        ASSERT_EQ(stage.routes(), 2u);
        if (row.typed)
            stage.typeIntoField(*row.typed);

        stage.tapText("Confirm");
        if (row.message) {
            EXPECT_TRUE(stage.shows(*row.message));
            EXPECT_EQ(stage.routes(), 2u);
            EXPECT_TRUE(closed.empty());
            stage.view.tap(QPointF(5, 5));
            stage.settle();
            EXPECT_EQ(closed, std::vector<std::optional<int>>{std::nullopt});
        } else {
            EXPECT_EQ(closed, std::vector<std::optional<int>>{row.result});
        }
        EXPECT_EQ(stage.routes(), 1u);
    }
}

} // namespace
} // namespace form
