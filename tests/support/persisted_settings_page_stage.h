/*
 * Mounts a settings page over real holders and a temporary preferences file, so a test can act on
 * the page and then look at what was stored. The file seeds the container through overrides when
 * the fixture is built. Taps and typing go through the headless view, changed settings pass
 * through the autosave, store action and debouncer, and saved() reads the file back. The debouncer
 * and the container share the view's timers, so time moves when the test advances the view. A test
 * calls show() before it looks for elements, because the search starts at the navigator's key.
 */
#pragma once

#include "app/common/debouncer.h"
#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/wifi_ssid/wifi_ssid_manager.h"
#include "app/presentation/dialogs.h"
#include "app/providers/config_seeding.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/location_permissions.h"
#include "app/providers/settings_autosave.h"
#include "app/providers/settings_holders.h"
#include "app/providers/store_action.h"
#include "app/settings/stored_password.h"
#include "tests/support/app/in_english.h"
#include "tests/support/app/preferences_file.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"
#include "tests/support/providers/recording_presenter.h"

#include "lumiq_ui/controls/common_button.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/navigator.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace test_support {

// A settings page alone in an English window over holders seeded from a preferences file and
// saving back to it; the shared dialogs answer through a recording presenter.
class PersistedSettingsPageStage : public ::testing::Test {
protected:
    void SetUp() override { dialogs.setPresenter(presenter); }

    void show(toolkit::ComponentPtr home)
    {
        page.mount(std::move(home), {.navigatorKey = navigatorKey});
    }
    // The settings as a restarted program reads them from the file.
    [[nodiscard]] models::Config saved()
    {
        // Five virtual seconds let a debounced save come due. The microtasks are drained before
        // the file is read, so that work queued by those timers also gets its turn.
        view.advance(std::chrono::seconds(5));
        reactive::MicrotaskQueue::main().drain();
        return file.load();
    }
    // The `nth` element, in tree order, of the component type T that `accept` takes.
    template <typename T>
    [[nodiscard]] toolkit::Element* findElement(
        const std::function<bool(const T&)>& accept = [](const T&) { return true; },
        std::size_t nth = 0)
    {
        // Stays null when there are fewer than nth + 1 matches, or when no page is mounted.
        toolkit::Element* found = nullptr;
        std::size_t seen = 0;
        const std::function<void(toolkit::Element&)> visit = [&](toolkit::Element& at) {
            at.visitChildren([&](toolkit::Element& child) {
                const auto* component = dynamic_cast<const T*>(&child.component());
                // The order of the tests matters: seen grows for accepted elements alone, until
                // one is found. With nth = 1 the first match compares 0 with 1 and raises seen to
                // 1, and the second compares 1 with 1 and is taken.
                if (!found && component && accept(*component) && seen++ == nth)
                    found = &child;
                // A child is tested before its descendants, which gives tree order. The walk runs
                // on after a match, but found no longer changes.
                visit(child);
            });
        };
        // The navigator's own element is the starting point and is not itself tested.
        if (auto* navigator = dynamic_cast<toolkit::Element*>(navigatorKey.currentContext()))
            visit(*navigator);
        return found;
    }
    void tapElement(toolkit::Element& element)
    {
        // An element whose render object is not a box fails here. ASSERT leaves just this
        // function, so the calling test goes on unless it checks for the failure.
        auto* box = dynamic_cast<toolkit::RenderBox*>(element.findRenderObject());
        ASSERT_TRUE(box);
        // Maps the box from its own coordinates to those of the root, where the view expects taps,
        // and hits the middle.
        view.tap(box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size())).center());
        page.pumpAndSettle();
    }
    // Taps the icon button with the tooltip, the first or the one at `nth` in tree order.
    void tapButton(const QString& tooltip, std::size_t nth = 0)
    {
        toolkit::Element* button = findElement<lumiq::IconButton>(
            [&tooltip](const lumiq::IconButton& at) { return at.options().tooltip == tooltip; },
            nth);
        ASSERT_NE(button, nullptr) << tooltip.toStdString();
        tapElement(*button);
    }
    // Replaces the text of the field with the caret, or of the only field.
    void type(const QString& text)
    {
        auto* field = lumiq::testing::findRender<toolkit::RenderEditable>(view.root().renderView());
        ASSERT_TRUE(field);
        typeInto(*field, text);
    }
    void typeInto(toolkit::RenderEditable& field, const QString& text)
    {
        // The tap moves the focus into the field first, since the keys that follow go to whatever
        // has it. Select all and Delete then empty it.
        view.tap(field.transformTo(nullptr).mapRect(QRectF(QPointF(), field.size())).center());
        view.pressKey(Qt::Key_A, Qt::ControlModifier);
        view.pressKey(Qt::Key_Delete);
        // For an empty text the work ends with the deletion, which leaves the field blank.
        if (!text.isEmpty())
            view.inputMethod({}, text);
        page.pumpAndSettle();
    }
    void storeOverlay(const std::function<void(models::PatchQueltConfig&)>& change)
    {
        // Runs change on a copy of the current patch and gives the copy back as the new state. The
        // capture by reference holds because the update is made during this call.
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([&change](models::PatchQueltConfig patch) {
                change(patch);
                return patch;
            });
        page.pumpAndSettle();
    }

    // Declared above view, whose initializer reads it.
    QSizeF size{900, 3200};
    toolkit::GlobalKey navigatorKey;
    std::shared_ptr<const l10n::AppLocalizations> words = loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view{size};
    std::shared_ptr<providers_test::RecordingPresenter> presenter =
        std::make_shared<providers_test::RecordingPresenter>();
    presentation::Dialogs dialogs{*words};
    // Has to outlive file, which lies inside this folder.
    QTemporaryDir folder;
    PreferencesFile file{folder.filePath("preferences.json")};
    // The Wi-Fi plugin's native side answers nothing until a test sets a handler.
    plugins::ChannelRegistry channels;
    plugins::WifiSsidManager wifi{channels};
    // The overrides are built while the fixture is constructed, so file, dialogs, wifi and view
    // must all be declared above. Settings written to the file later do not reach these seeds.
    reactive::Container container{
        [this] {
            auto overrides = providers::buildConfigOverrides(file.load(), true);
            overrides.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
            overrides.push_back(providers::wifiSsidManagerProvider.overrideWithValue(&wifi));
            return overrides;
        }(),
        view.timers()};
    common::Debouncer debouncer{view.timers()};
    // Works on the same preferences object that saved() later loads through file.
    providers::StoreAction store{container, debouncer, file.preferences(),
                                 settings::storedPasswordForm()};
    // Declared after the container and store it refers to, so it is destroyed before them.
    providers::SettingsAutosave autosave{container, store};
    PageTester page{view, {.around = inEnglish(words)}};
};

} // namespace test_support
