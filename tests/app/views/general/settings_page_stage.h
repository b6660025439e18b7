/*
 * Provides a test stage that shows one settings page in a headless window, backed by a real
 * preferences file in a temporary folder. The file seeds the container's holders; changes to them
 * pass through the autosave and the store action back to the file, which saved() reads again.
 * Timers and the debouncer run on the view's clock, so time moves only when a helper advances it.
 * Derived fixtures call show() after this SetUp, because dialogs need their presenter before a
 * page raises one.
 */
#pragma once

#include "app/common/debouncer.h"
#include "app/presentation/dialogs.h"
#include "app/providers/config_seeding.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_autosave.h"
#include "app/providers/settings_holders.h"
#include "app/providers/store_action.h"
#include "app/settings/stored_password.h"
#include "app/ui/localizations_scope.h"
#include "tests/support/app/preferences_file.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/providers/recording_presenter.h"

#include "lumiq_ui/app.h"
#include "lumiq_ui/view_scope.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/widgets/layout_components.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace views {

// A settings page alone in an English window over holders seeded from a preferences file and
// saving back to it; the shared dialogs answer through a recording presenter.
class SettingsPageStage : public ::testing::Test {
protected:
    void SetUp() override { dialogs.setPresenter(presenter); }
    // Replaces the page with an empty box while the container still exists. The view is declared
    // before the container and therefore destroyed after it, so a page left in place would outlive
    // the holders it uses.
    void TearDown() override
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        settle();
    }

    void show(toolkit::ComponentPtr home)
    {
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::ViewScope>(
                size, false, QSizeF(),
                std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                    .home = std::move(home), .theme = lumiq::testing::kitTheme()}))));
        settle();
    }
    void settle()
    {
        // Two turns, because microtasks drained in the first may set off frames or timers that
        // need the clock to move again.
        for (int turn = 0; turn < 2; ++turn) {
            view.advance(std::chrono::seconds(1));
            reactive::MicrotaskQueue::main().drain();
        }
    }
    // The settings as a restarted program reads them from the file.
    [[nodiscard]] models::Config saved()
    {
        // Five seconds let a debounced save that is still waiting come due, and the drain finishes
        // the work it queued. Reading the file sooner could give the settings from before the last
        // change.
        view.advance(std::chrono::seconds(5));
        reactive::MicrotaskQueue::main().drain();
        return file.load();
    }
    [[nodiscard]] bool shows(const QString& text)
    {
        return test_support::findShownText(view, text, QRectF(QPointF(), size)).has_value();
    }
    void tap(const QString& text)
    {
        const auto found = test_support::findShownText(view, text, QRectF(QPointF(), size));
        ASSERT_TRUE(found) << "no " << text.toStdString();
        view.tap(found->bounds.center());
        settle();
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
        // The tap gives the field the focus, which the key presses and the input below depend on.
        view.tap(field.transformTo(nullptr).mapRect(QRectF(QPointF(), field.size())).center());
        view.pressKey(Qt::Key_A, Qt::ControlModifier);
        view.pressKey(Qt::Key_Delete);
        // For an empty text, deleting the old one is all that is needed.
        if (!text.isEmpty())
            view.inputMethod({}, text);
        settle();
    }
    void storeOverlay(const std::function<void(models::PatchQueltConfig&)>& change)
    {
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([&change](models::PatchQueltConfig patch) {
                change(patch);
                return patch;
            });
        settle();
    }

    // The window is very tall so that the rows of a long page fit without scrolling; the text
    // searches look only inside this rectangle.
    QSizeF size{900, 3200};
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // Declared before the container and the debouncer, because both take its timers when they are
    // constructed.
    toolkit::HeadlessView view{size};
    std::shared_ptr<providers_test::RecordingPresenter> presenter =
        std::make_shared<providers_test::RecordingPresenter>();
    presentation::Dialogs dialogs{*words};
    QTemporaryDir folder;
    test_support::PreferencesFile file{folder.filePath("preferences.json")};
    // Built from the file and the address of dialogs, so both have to be declared above. Members
    // are destroyed in reverse order, which keeps them alive for as long as the container.
    reactive::Container container{
        [this] {
            auto overrides = providers::buildConfigOverrides(file.load(), true);
            overrides.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
            return overrides;
        }(),
        view.timers()};
    common::Debouncer debouncer{view.timers()};
    providers::StoreAction store{container, debouncer, file.preferences(),
                                 settings::storedPasswordForm()};
    // Declared last, so it starts once the holders are seeded and is the first to go, before the
    // store and the container it refers to.
    providers::SettingsAutosave autosave{container, store};
};

} // namespace views
