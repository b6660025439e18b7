/*
 * Drives the font family page without a window, from opening to the stored choice, and checks what
 * it shows, what it saves and which font each name is drawn in. The fixture mounts the page over a
 * settings container seeded from a temporary preferences file, and the families come through a
 * completer that a test completes or fails when it likes. A tapped entry changes the theme
 * settings holder, and autosave and the debouncer carry that change to the file, where saved()
 * reads it back. The container and the debouncer run on the view's timers, so a test advances or
 * settles the view before it checks a result.
 */
#include "app/views/theme/font_family/font_family_view.h"

#include "app/common/debouncer.h"
#include "app/providers/config_seeding.h"
#include "app/providers/settings_autosave.h"
#include "app/providers/settings_holders.h"
#include "app/providers/store_action.h"
#include "app/settings/stored_password.h"
#include "app/ui/localizations_scope.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/widgets/fonts/font_preview_label.h"
#include "tests/support/app/preferences_file.h"
#include "tests/support/installed_logger.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/lists/list.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/shared_completer.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/layout_components.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace views::theme {
namespace {

using namespace std::chrono_literals;
using fonts::FontFamilies;

// Takes the completer by value, so the coroutine's frame holds its own copy until the read ends,
// whatever is assigned to the fixture's field meanwhile.
QCoro::Task<FontFamilies> awaitFamilies(reactive::SharedCompleter<FontFamilies> families)
{
    QCoro::Task<FontFamilies> arriving = families.future();
    co_return co_await arriving;
}

// Walks depth first and reports a child before that child's own descendants. The starting element
// itself is not reported.
void visitElements(toolkit::Element& at, const std::function<void(toolkit::Element&)>& each)
{
    at.visitChildren([&each](toolkit::Element& child) {
        each(child);
        visitElements(child, each);
    });
}

// Unlike visitElements(), this tests the starting object too, so a paragraph handed in as the root
// is reported.
void visitRender(toolkit::RenderObject& at,
                 const std::function<void(toolkit::RenderParagraph&)>& each)
{
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at))
        each(*paragraph);
    at.visitChildren([&each](toolkit::RenderObject& child) { visitRender(child, each); });
}

// The font family page in English, as the theme page opens it, over holders seeded from a
// preferences file and saving back to it; the installed families are the test's, and arrive
// when it says.
class FontFamilyViewTest : public ::testing::Test {
protected:
    void TearDown() override { close(); }

    // Builds a new page and a new reader at each call, while the container and the preview queue
    // stay. Reopening therefore starts a fresh page over the settings and revealed fonts left by
    // the one before.
    void open()
    {
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::ViewScope>(
                size, true, QSizeF(),
                std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                    .navigatorKey = navigatorKey,
                    .home = std::make_shared<FontFamilyView>(
                        container, FontFamilySources{.queue = &queue,
                                                     .reader =
                                                         [this] {
                                                             ++reads;
                                                             return awaitFamilies(families);
                                                         }}),
                    .theme = lumiq::testing::kitTheme()}))));
    }
    void close()
    {
        // The empty box unmounts the page, and settling then runs what its leaving set off while
        // the fixture's members are still alive.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        page.pumpAndSettle();
    }
    void arrive(FontFamilies names)
    {
        families.complete(std::move(names));
        // Lets continuations waiting in the microtask queue run before returning. The caller still
        // has to pump or settle the view to get the frame that shows the names.
        reactive::MicrotaskQueue::main().drain();
    }
    void storeFamily(std::optional<std::string> family)
    {
        // Goes through the holder and changes one field of a copy, so the other theme settings
        // stay as they are.
        container.notifier(providers::themeSettingProvider)->update([&family](auto props) {
            props.fontFamily = family;
            return props;
        });
    }
    // The settings as a restarted program reads them from the file.
    models::Config saved()
    {
        // A change reaches the file only after the debouncer's delay. Reading without letting time
        // pass and draining what it queued could return the settings from before the change.
        view.advance(5s);
        reactive::MicrotaskQueue::main().drain();
        return file.load();
    }

    [[nodiscard]] std::vector<toolkit::Element*> elements()
    {
        std::vector<toolkit::Element*> found;
        // The navigator's context is the starting point, so the result covers what lies below the
        // navigator. Without a context the cast gives null and the list stays empty.
        if (auto* root = dynamic_cast<toolkit::Element*>(navigatorKey.currentContext()))
            visitElements(*root,
                          [&found](toolkit::Element& element) { found.push_back(&element); });
        return found;
    }
    // The pointers are borrowed from the mounted elements, so use them before the next frame or
    // close() can replace those components.
    template <typename T>
    [[nodiscard]] std::vector<const T*> shown()
    {
        std::vector<const T*> found;
        for (toolkit::Element* element : elements())
            if (const auto* component = dynamic_cast<const T*>(&element->component()))
                found.push_back(component);
        return found;
    }
    // The font each shown text is drawn in ("" for the theme's own), by its text.
    [[nodiscard]] std::map<QString, QString> fonts()
    {
        view.pump();
        std::map<QString, QString> found;
        visitRender(view.root().renderView(), [&found](toolkit::RenderParagraph& paragraph) {
            // Texts are the keys, so of two paragraphs with the same text the one visited last
            // decides the font.
            found[paragraph.text().toPlainText()] =
                paragraph.text().style.fontFamily.value_or(QString());
        });
        return found;
    }
    [[nodiscard]] bool showsText(const QString& text) { return fonts().contains(text); }
    // The texts of the entries carrying the check mark.
    [[nodiscard]] QStringList checked()
    {
        view.pump();
        QStringList texts;
        for (toolkit::Element* element : elements()) {
            const auto* item =
                dynamic_cast<const lumiq::DecorationListItem*>(&element->component());
            if (!item || !item->options().selected)
                continue;
            if (auto* render = element->findRenderObject())
                visitRender(*render, [&texts](toolkit::RenderParagraph& paragraph) {
                    // Each paragraph of a marked entry adds a string. Comparing the result with a
                    // list of one label thus also proves that no second entry is marked.
                    texts << paragraph.text().toPlainText();
                });
        }
        return texts;
    }
    void tapText(const QString& text) { page.tapText(text); }

    QSizeF size{600, 900};
    // Holds one result. Tests with several rounds assign a new completer before open(); when a
    // completed one is left in place, a reopened page gets the same names without another
    // arrive().
    reactive::SharedCompleter<FontFamilies> families;
    int reads = 0;
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // Declared before the view, whose labels it outlives.
    widgets::FontPreviewQueue queue;
    toolkit::HeadlessView view{size};
    toolkit::GlobalKey navigatorKey;
    QTemporaryDir folder;
    test_support::PreferencesFile file{folder.filePath("preferences.json")};
    // The order of these members matters: the file must exist before the container is seeded from
    // it, and the debouncer, store and autosave each refer to members declared above them.
    reactive::Container container{providers::buildConfigOverrides(file.load(), true),
                                  view.timers()};
    common::Debouncer debouncer{view.timers()};
    providers::StoreAction store{container, debouncer, file.preferences(),
                                 settings::storedPasswordForm()};
    providers::SettingsAutosave autosave{container, store};
    test_support::PageTester page{view};
};

TEST_F(FontFamilyViewTest, ShowsItsPlaceholderUntilTheFamiliesArriveThenDefaultAndTheFamilies)
{
    open();
    page.pumpAndSettle();
    EXPECT_EQ(shown<lumiq::NullStatus>().size(), 1u);
    EXPECT_TRUE(showsText("Font family"));
    // Default is held back as well, so the page offers no choice before the read has ended.
    EXPECT_FALSE(showsText("Default"));

    arrive({"Alpha Sans", "Beta Serif"});
    page.pumpAndSettle();
    EXPECT_TRUE(shown<lumiq::NullStatus>().empty());
    for (const char* text : {"Default", "Installed fonts", "Alpha Sans", "Beta Serif"})
        EXPECT_TRUE(showsText(text)) << text;
    EXPECT_EQ(checked(), QStringList{"Default"});
    EXPECT_EQ(reads, 1);
}

TEST_F(FontFamilyViewTest, AFailingReaderIsLoggedAndLikeNoFamiliesOffersOnlyDefault)
{
    test_support::InstalledLogger installedLogger;
    std::vector<std::string> warnings;
    // The sink refers to the local vector, so it is replaced at the end of the test, before that
    // vector is gone.
    common::commonPrint().setSink([&warnings](const models::Log& log) {
        if (log.logLevel == models::LogLevel::Warning)
            warnings.push_back(log.payload);
    });
    const struct {
        const char* name;
        bool fails;
        std::vector<std::string> logged;
    } cases[] = {{"failing", true, {"[APP] loadSystemFontFamilies: no font service"}},
                 {"none installed", false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        families = reactive::SharedCompleter<FontFamilies>();
        // This family is in neither case's result, so no entry may carry the mark until Default is
        // tapped.
        storeFamily("Gone Sans");
        open();
        if (c.fails)
            families.fail(std::make_exception_ptr(std::runtime_error("no font service")));
        else
            arrive({});
        page.pumpAndSettle();
        EXPECT_EQ(warnings, c.logged);
        EXPECT_TRUE(showsText("Default"));
        EXPECT_FALSE(showsText("Installed fonts"));
        EXPECT_TRUE(checked().isEmpty()) << "the stored family is not installed";

        tapText("Default");
        // Choosing Default is stored as no family at all, not as a family of that name.
        EXPECT_EQ(saved().themeProps.fontFamily, std::nullopt);
        EXPECT_EQ(checked(), QStringList{"Default"});
        close();
    }
    common::commonPrint().setSink({});
}

TEST_F(FontFamilyViewTest, PickingAnEntryStoresOnlyItsFamilyMarksItAtOnceAndKeepsThePageOpen)
{
    storeFamily("Gone Sans");
    open();
    arrive({"Alpha Sans", "Beta Serif", "Gamma Mono"});
    page.pumpAndSettle();
    EXPECT_TRUE(checked().isEmpty()) << "a family no longer installed marks nothing";

    // A snapshot of the whole settings. Each round alters only the expected family, so comparing
    // all theme settings also catches a pick that touches another field.
    models::Config expected = saved();
    for (const auto& [label, family] : std::vector<std::pair<QString, std::optional<std::string>>>{
             {"Beta Serif", "Beta Serif"},
             {"Default", std::nullopt},
             {"Gamma Mono", "Gamma Mono"}}) {
        SCOPED_TRACE(label.toStdString());
        tapText(label);
        EXPECT_EQ(checked(), QStringList{label});
        expected.themeProps.fontFamily = family;
        EXPECT_EQ(saved().themeProps, expected.themeProps);
        // The page is the navigator's home, so a history of one, with the title still shown, means
        // that nothing was pushed or popped.
        EXPECT_EQ(navigatorKey.currentState<toolkit::NavigatorState>()->history().size(), 1u);
        EXPECT_TRUE(showsText("Font family"));
    }
}

TEST_F(FontFamilyViewTest, OffersItsSearchFromTenEntries)
{
    // Default counts as an entry: 8 families make 9 entries and no search, 9 families make 10 and
    // the search appears.
    const struct {
        int families;
        bool offered;
    } cases[] = {{8, false}, {9, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.families);
        families = reactive::SharedCompleter<FontFamilies>();
        FontFamilies names;
        for (int i = 0; i < c.families; ++i)
            names.push_back("Family " + std::to_string(i));
        open();
        arrive(names);
        page.pumpAndSettle();
        const std::vector<const ui::Scaffold*> frames = shown<ui::Scaffold>();
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0]->options().searchState != nullptr, c.offered);
        close();
    }
}

TEST_F(FontFamilyViewTest, RevealsEachFamilyInItsOwnFontOnceAndAtOnceOnReopening)
{
    const FontFamilies names{"Alpha Sans", "Beta Serif", "Gamma Mono"};
    open();
    arrive(names);
    // A single frame after the arrival is too early for the last of three families, as they are
    // released in turn.
    view.pump();
    EXPECT_FALSE(queue.isReleased("Gamma Mono")) << "one family at a time";
    page.pumpAndSettle();
    for (const std::string& name : names) {
        const QString family = QString::fromStdString(name);
        // A label that is missing gives an empty font here and fails the comparison too.
        EXPECT_EQ(fonts()[family], family);
    }
    EXPECT_NE(fonts()["Default"], "Alpha Sans");
    EXPECT_TRUE(view.isIdle()) << "no frame is asked for once the queue is empty";

    close();
    open();
    // No arrive() and no settling this time: one short step, a drain and one frame must be enough,
    // because the queue remembers the families it has released.
    view.advance(1ms);
    reactive::MicrotaskQueue::main().drain();
    view.pump();
    for (const std::string& name : names) {
        const QString family = QString::fromStdString(name);
        EXPECT_EQ(fonts()[family], family) << "revealed before";
    }
    EXPECT_EQ(reads, 2) << "the families are read again at every opening";
}

TEST_F(FontFamilyViewTest, LabelsOfAPageLeftBeforeTheirTurnAreNeverRevealed)
{
    open();
    arrive({"Alpha Sans", "Beta Serif"});
    // One frame leaves the second family waiting. close() then settles the view, which would give
    // a label still in the queue its turn, so the check afterwards shows that it was withdrawn.
    view.pump();
    close();
    EXPECT_FALSE(queue.isReleased("Beta Serif"));
    EXPECT_TRUE(view.isIdle());
}

} // namespace
} // namespace views::theme
