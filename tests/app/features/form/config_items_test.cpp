/*
 * Exercises the settings rows for a switch, a choice and a text, and the entry dialog on its own.
 * A row reads one value through its selector and passes the user's edit to onChanged, which writes
 * to the container or, in the text tests, to a local list. The tests tap by visible text, let the
 * stage settle, and then look at the stored value, the recorded writes, the build counts or the
 * number of routes. The container is declared before the stage, so it outlives the rows that use
 * it.
 */
#include "app/features/form/config_options_item.h"
#include "app/features/form/config_text_item.h"
#include "app/features/form/config_toggle_item.h"
#include "app/features/form/entry_dialog.h"

#include "app/providers/settings_holders.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "tests/support/build_probe.h"
#include "tests/support/settings_row_stage.h"

#include <gtest/gtest.h>

#include <chrono>

namespace features::form {
namespace {

// A title function that counts how often its row was built.
std::function<std::string(const l10n::AppLocalizations&)> countedTitle(std::string title,
                                                                       int& builds)
{
    // The counter is held by reference and must outlive the row; the title is owned by the
    // function and copied out on each call, so repeated builds get the same text.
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
    // Builds a switch for one field of the network settings. The selector decides what the row
    // reads and the member pointer what it writes, so both must name the same field.
    const auto row = [&container](auto select, bool NetworkProps::*field, std::string title,
                                  int& builds) {
        return std::make_shared<ConfigToggleItem>(
            container, ConfigItemParts<bool>{
                           .selector = providers::networkSettingProvider.select(select),
                           .title = countedTitle(std::move(title), builds),
                           .onChanged = [field](reactive::Container& state, const bool& value) {
                               state.notifier(providers::networkSettingProvider)
                                   ->update([&](NetworkProps props) {
                                       // The other fields pass through unchanged, which the
                                       // comparison of the whole struct below relies on.
                                       props.*field = value;
                                       return props;
                                   });
                           }});
    };
    test_support::SettingsRowStage stage(
        {row([](const NetworkProps& p) { return p.systemProxy; }, &NetworkProps::systemProxy,
             "System proxy", proxyBuilds),
         row([](const NetworkProps& p) { return p.bypassPrivateRoute; },
             &NetworkProps::bypassPrivateRoute, "Bypass private addresses", bypassBuilds)});
    // The expected value is derived from this snapshot, so the test holds whichever way the switch
    // starts.
    const NetworkProps before = container.read(providers::networkSettingProvider);
    ASSERT_EQ(proxyBuilds, 1);
    ASSERT_EQ(bypassBuilds, 1);

    stage.tapText("System proxy");
    NetworkProps expected = before;
    expected.systemProxy = !before.systemProxy;
    EXPECT_EQ(container.read(providers::networkSettingProvider), expected);
    // Both rows watch the same holder, but the bypass row's selected value did not change, so its
    // count stays at 1 while the tapped row goes from 1 to 2.
    EXPECT_EQ(proxyBuilds, 2);
    EXPECT_EQ(bypassBuilds, 1);

    // Changes a field that neither row selects: the holder has a new value, yet no row may build
    // again.
    container.notifier(providers::networkSettingProvider)->update([](NetworkProps props) {
        props.appendSystemDns = !props.appendSystemDns;
        return props;
    });
    stage.tester.pumpAndSettle();
    EXPECT_EQ(proxyBuilds, 2);
    EXPECT_EQ(bypassBuilds, 1);
}

TEST(ConfigOptionsItem, AChoiceIsWrittenAndTheRowFollowsTheHolder)
{
    reactive::Container container;
    using models::AppSettingProps;
    // The item type of the row, its selector and its list of choices must agree, here std::int64_t
    // throughout. The choices are stored as plain numbers and turned into words by the last
    // function.
    test_support::SettingsRowStage stage({std::make_shared<ConfigOptionsItem<std::int64_t>>(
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
            // Whole-number division, so 5000 reads "5 s" and 8000 reads "8 s"; a remainder would
            // be lost from the label.
            return QString("%1 s").arg(value / 1000);
        })});
    // Nothing above sets the timeout, so the test leans on the holder's initial value and stops
    // here if that does not read "8 s".
    ASSERT_TRUE(stage.shows("8 s"));

    stage.tapText("Timeout");
    stage.tapText("5 s");
    // The menu folds back into the row on a spring; the row shows its value once it is gone.
    stage.settleUntil([&stage] { return !stage.shows("8 s"); });
    // Compares the stored number, not the label, to show that the choice reached the holder.
    EXPECT_EQ(container.read(providers::appSettingProvider).delayTestTimeout, 5000);
    EXPECT_FALSE(stage.shows("8 s"));
    EXPECT_TRUE(stage.shows("5 s"));
}

TEST(ConfigTextItem, WritesOnlyANormalisedEntryThatDiffersFromTheValue)
{
    // An empty writes list means that onChanged must not be called at all, not that it is called
    // with an empty text.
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
        // Seeded before the stage is built, so the row's first build already shows this address.
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([](models::PatchQueltConfig config) {
                config.testUrl = "http://probe.test/204";
                return config;
            });
        // The callback records the value and does not store it, so the row's current value stays
        // at the seeded address and the list shows exactly what the row tried to write.
        std::vector<std::string> writes;
        test_support::SettingsRowStage stage({std::make_shared<ConfigTextItem>(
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
        // The page with the row is one route, the dialog the second.
        ASSERT_EQ(stage.routes(), 2u);
        if (row.typed) {
            stage.typeIntoField(*row.typed);
            stage.view.pressKey(Qt::Key_Return);
        } else {
            // A tap near the corner falls outside the dialog and closes it without an answer.
            stage.view.tap(QPointF(5, 5));
        }
        stage.tester.pumpAndSettle();
        EXPECT_EQ(stage.routes(), 1u);
        EXPECT_EQ(writes, row.writes);
    }
}

TEST(ConfigTextItem, TheDialogShowsTheSuffixAndItsResetStoresTheResetValue)
{
    reactive::Container container;
    container.notifier(providers::patchQueltConfigProvider)
        ->updatePatchQueltConfig([](models::PatchQueltConfig config) {
            config.testUrl = "http://probe.test/204";
            return config;
        });
    std::vector<std::string> writes;
    test_support::SettingsRowStage stage({std::make_shared<ConfigTextItem>(
        container,
        ConfigItemParts<std::string>{
            .selector = providers::patchQueltConfigProvider.select(
                [](const models::PatchQueltConfig& config) { return config.testUrl; }),
            .title = [](const l10n::AppLocalizations& words) { return words.testUrl(); },
            .onChanged = [&writes](reactive::Container&,
                                   const std::string& value) { writes.push_back(value); }},
        ConfigTextOptions{.suffix = "/path", .resetValue = "http://probe.test/gen"})});

    stage.tapText("Test URL");
    ASSERT_EQ(stage.routes(), 2u);
    EXPECT_TRUE(stage.shows("/path"));
    // Reset needs no Confirm: it closes the dialog and hands resetValue to onChanged, once.
    stage.tapText("Reset");
    stage.tester.pumpAndSettle();
    EXPECT_EQ(stage.routes(), 1u);
    EXPECT_EQ(writes, std::vector<std::string>{"http://probe.test/gen"});
}

// Appends to closed after the dialog has gone, so an empty list means it is still open and a
// single nullopt that it was dismissed. The field is taken by value because the coroutine keeps it
// while suspended; the two pointers must stay valid until it resumes. std::stoi throws on text
// without a leading number, so entries meant to be accepted must be numeric.
QCoro::Task<void> openEntryDialog(toolkit::BuildContext* at, models::Field field,
                                  std::vector<std::optional<int>>* closed)
{
    closed->push_back(
        co_await showEntryDialog<int>(*at, "Add port", std::move(field), 5,
                                      [](const std::string& text) { return std::stoi(text); }));
}

TEST(EntryDialog, ConfirmingShowsTheFirstObjectionAndStaysOpenOrClosesWithTheConvertedEntry)
{
    // Judges the last digit: "7891" ends in 1 and is refused, "7890" ends in 0 and passes. The
    // check for empty text must come first, as back() on an empty string is undefined. Empty text
    // is let through, so the complaint about it in the second case comes from the dialog.
    const auto refuseOdd = [](const std::string& text) -> std::optional<std::string> {
        if (!text.empty() && (text.back() - '0') % 2 == 1)
            return "Odd ports are taken";
        return std::nullopt;
    };
    // Without a typed text, Confirm is pressed on the initial value. A case has either a message,
    // and then the dialog stays, or a result.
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
        // Filled in when the probe is built with the stage; the dialog needs this context to find
        // its navigator.
        toolkit::BuildContext* at = nullptr;
        test_support::SettingsRowStage stage(
            {pelaxon::testing::probe([&at](toolkit::BuildContext& context) { at = &context; })});
        ASSERT_TRUE(at);
        std::vector<std::optional<int>> closed;
        // Spawned and not awaited, since the task ends only once the dialog closes and the test
        // has to act on it before then.
        reactive::spawn(openEntryDialog(at, {"Port", row.value, row.validator}, &closed),
                        "entry dialog");
        stage.tester.pumpAndSettle();
        ASSERT_EQ(stage.routes(), 2u);
        if (row.typed)
            stage.typeIntoField(*row.typed);

        stage.tapText("Confirm");
        if (row.message) {
            EXPECT_TRUE(stage.shows(*row.message));
            EXPECT_EQ(stage.routes(), 2u);
            EXPECT_TRUE(closed.empty());
            // The refused dialog is still waiting, so it is dismissed to let the task finish,
            // which must report exactly one empty result.
            stage.view.tap(QPointF(5, 5));
            stage.tester.pumpAndSettle();
            EXPECT_EQ(closed, std::vector<std::optional<int>>{std::nullopt});
        } else {
            EXPECT_EQ(closed, std::vector<std::optional<int>>{row.result});
        }
        EXPECT_EQ(stage.routes(), 1u);
    }
}

} // namespace
} // namespace features::form
