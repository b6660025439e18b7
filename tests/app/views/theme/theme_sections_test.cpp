/*
 * Runs the whole theme page in a headless view with real pointer and key input, and checks both
 * what is drawn and what ends up in the preferences file. Settings are loaded from a temporary
 * file into a container, changed by the page, and written back by autosave through a debouncer, so
 * saved() has to let time pass before it reads. Controls are found by their text or semantics
 * label, and their bounds are where the tests tap. Questions go to a presenter that leaves them
 * open, which lets a test close the page before it answers. A derived fixture adds the steps for
 * typing into the custom colour sheet.
 */
#include "app/views/theme/text_scale_section.h"
#include "app/views/theme/theme_page_state.h"
#include "app/views/theme/theme_view.h"

#include "app/common/debouncer.h"
#include "app/presentation/dialog_presenter.h"
#include "app/presentation/dialogs.h"
#include "app/providers/config_provider.h"
#include "app/providers/config_seeding.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_autosave.h"
#include "app/providers/settings_holders.h"
#include "app/providers/store_action.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preferences.h"
#include "app/settings/stored_password.h"
#include "app/ui/localizations_scope.h"
#include "app/views/theme/preview/mini_screen.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/await_task.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/view_scope.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/shared_completer.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_custom_paint.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/render_semantics.h"
#include "toolkit/widgets/layout_components.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace views::theme {
namespace {

using namespace std::chrono_literals;
using theme::MiniScreenLook;
using theme::MiniScreenPainter;

// The preferences file of one installation, read as start-up reads it.
class SectionsPreferencesFile {
public:
    // The preferences work on the store, so the store is declared, and therefore built, first.
    explicit SectionsPreferencesFile(QString path)
        : m_store(std::move(path)), m_preferences(m_store)
    {}

    [[nodiscard]] settings::Preferences& preferences() { return m_preferences; }
    [[nodiscard]] models::Config load()
    {
        // Runs the asynchronous read to its end, so callers get finished settings and need not
        // await anything.
        return models::Config::fromJsonOrDefault(
            test_support::resultOf(m_preferences.getConfigMap()), settings::storedPasswordForm());
    }

private:
    settings::AtomicFilePreferencesStore m_store;
    settings::Preferences m_preferences;
};

// Keeps every question open until the test answers it.
class HeldQuestions final : public presentation::DialogPresenter {
public:
    QCoro::Task<std::optional<bool>> showAlert(presentation::AlertDialog dialog) override
    {
        // Recorded before the task suspends, so a test can see that the question was asked while
        // it is still open.
        asked.push_back(dialog.message);
        QCoro::Task<std::optional<bool>> answering = answer.future();
        co_return co_await std::move(answering);
    }
    // The other kinds of dialog end at once with an empty or fixed result, so code that awaits one
    // of them is not held up.
    QCoro::Task<void> showQrCode(presentation::QrCodeDialog) override { co_return; }
    QCoro::Task<std::optional<std::string>> showTextInput(presentation::TextInputDialog) override
    {
        co_return std::nullopt;
    }
    bool showBanner(presentation::Banner) override { return true; }
    void showFailureDetails(presentation::FailureDetails) override {}

    std::vector<std::string> asked;
    // All questions wait on this one completer, so an answer given here is not tied to a
    // particular question.
    reactive::SharedCompleter<std::optional<bool>> answer;
};

// The theme page in English over holders seeded from a preferences file and saving back to it.
class ThemeSectionsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Unmounts the page while everything it refers to is alive. Members are destroyed in
        // reverse order, so the container would otherwise go while the view still held the page.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        page.pumpAndSettle();
    }

    // The page across the view, or across `width` at the view's left.
    void show(std::optional<double> width = std::nullopt)
    {
        const QSizeF shown(width.value_or(size.width()), size.height());
        // The reported screen size has to shrink together with the box. Otherwise parts of the
        // page that ask for the screen's size would lay themselves out for the full width.
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.size = shown;
        view.setMediaFacts(facts);
        // Aligning lets the sized box be narrower than the view instead of being stretched across
        // it. The default width of 600 just meets the limit tested for the view scope below.
        view.setContent(std::make_shared<toolkit::Align>(
            toolkit::ConstrainedBox::sized(
                shown.width(), shown.height(),
                std::make_shared<l10n::LocalizationsScope>(
                    l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
                    std::make_shared<lumiq::ViewScope>(
                        shown, shown.width() <= 600, QSizeF(),
                        std::make_shared<lumiq::LumiqApp>(
                            lumiq::LumiqAppOptions{.home = std::make_shared<ThemeView>(container),
                                                   .theme = lumiq::testing::kitTheme()})))),
            toolkit::Alignment::topLeft));
        page.pumpAndSettle();
    }
    // The settings as a restarted program reads them from the file.
    models::Config saved()
    {
        // Gives the debounced write time to fall due, then drains the microtasks. A test that
        // expects nothing to be written relies on this too, since a late write would then be in
        // the file.
        view.advance(5s);
        reactive::MicrotaskQueue::main().drain();
        return file.load();
    }
    void tapText(const QString& text) { page.tapText(text); }
    // Clear of the page's bar above and of its bottom edge.
    void scrollTo(const QString& text) { page.scrollTo(text, QMarginsF(0, 100, 0, 120)); }
    // The look of every miniature on screen, top to bottom.
    std::vector<MiniScreenLook> miniatures()
    {
        view.pump();
        std::vector<std::pair<double, MiniScreenLook>> found;
        collect(view.root().renderView(), found);
        std::ranges::stable_sort(found, {}, [](const auto& entry) { return entry.first; });
        std::vector<MiniScreenLook> looks;
        for (auto& [top, look] : found)
            looks.push_back(std::move(look));
        return looks;
    }

    // Tall enough that the tests reach the sections they use without scrolling first.
    QSizeF size{600, 4000};
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view{size};
    QTemporaryDir folder;
    SectionsPreferencesFile file{folder.filePath("preferences.json")};
    // Read once, while the container below is being built. Assigning it later does not reach that
    // container, so a test of other factors has to build its own.
    double systemFactor = 1.0;
    std::shared_ptr<HeldQuestions> questions = std::make_shared<HeldQuestions>();
    presentation::Dialogs dialogs{*words};
    // The function runs during the fixture's construction, so all it uses must be declared above:
    // the file, the factor, the questions and the dialogs.
    reactive::Container container{
        [this] {
            dialogs.setPresenter(questions);
            auto overrides = providers::buildConfigOverrides(file.load(), true);
            overrides.push_back(systemTextScaleProvider.overrideWithValue(systemFactor));
            overrides.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
            return overrides;
        }(),
        view.timers()};
    // From here on each member refers to earlier ones: the store to the container, the debouncer
    // and the file's preferences, and the autosave to the container and the store. Keep this order
    // when adding members.
    common::Debouncer debouncer{view.timers()};
    providers::StoreAction store{container, debouncer, file.preferences(),
                                 settings::storedPasswordForm()};
    providers::SettingsAutosave autosave{container, store};
    test_support::PageTester page{view};

    // Where the semantics node with this label lies.
    [[nodiscard]] std::optional<QRectF> boundsOfSemantics(const QString& label)
    {
        // Brings the tree up to date first, so the bounds belong to the current state and not to
        // the last drawn frame.
        view.pump();
        std::optional<QRectF> found;
        findSemantics(view.root().renderView(), label, found);
        return found;
    }
    // Searches depth first and keeps the first match. A node matches by its label or by its
    // tooltip, as controls may carry their name in either.
    static void findSemantics(toolkit::RenderObject& at, const QString& label,
                              std::optional<QRectF>& found)
    {
        // The walk over children cannot be broken off, so later siblings are still visited.
        // Without this check they would overwrite the first match.
        if (found)
            return;
        if (auto* node = dynamic_cast<toolkit::RenderSemantics*>(&at);
            node && (node->semantics()->label == label || node->semantics()->tooltip == label)) {
            found = node->transformTo(nullptr).mapRect(QRectF(QPointF(), node->size()));
            return;
        }
        at.visitChildren([&](toolkit::RenderObject& child) { findSemantics(child, label, found); });
    }

private:
    static void collect(toolkit::RenderObject& at,
                        std::vector<std::pair<double, MiniScreenLook>>& found)
    {
        if (auto* paint = dynamic_cast<toolkit::RenderCustomPaint*>(&at))
            if (const auto* mini = dynamic_cast<const MiniScreenPainter*>(paint->painter()))
                found.emplace_back(paint->transformTo(nullptr).map(QPointF()).y(), mini->look());
        at.visitChildren([&found](toolkit::RenderObject& child) { collect(child, found); });
    }

public:
    // The bounds of the colour card's targets: the swatches, named by colour or "Follow system",
    // and the add button.
    static void collectSwatches(toolkit::RenderObject& at, std::vector<QRectF>& found)
    {
        if (auto* node = dynamic_cast<toolkit::RenderSemantics*>(&at)) {
            const QString& label = node->semantics()->label;
            if (label.startsWith('#') || label == "Follow system" || label == "Add") {
                found.push_back(
                    node->transformTo(nullptr).mapRect(QRectF(QPointF(), node->size())));
                // Does not look inside a target that was found, so each one gives a single
                // rectangle even if nodes within it carry such a label.
                return;
            }
        }
        at.visitChildren([&found](toolkit::RenderObject& child) { collectSwatches(child, found); });
    }
    // The follow-system swatch, the card's first target.
    static toolkit::RenderObject* firstSwatch(toolkit::RenderObject& at)
    {
        // Returns the render object itself rather than its bounds, because the caller climbs from
        // it through its parents.
        if (auto* node = dynamic_cast<toolkit::RenderSemantics*>(&at);
            node && node->semantics()->label == "Follow system")
            return node;
        toolkit::RenderObject* found = nullptr;
        at.visitChildren([&found](toolkit::RenderObject& child) {
            if (!found)
                found = firstSwatch(child);
        });
        return found;
    }
    [[nodiscard]] int countSemantics(const QString& label)
    {
        view.pump();
        int count = 0;
        countSemanticsBelow(view.root().renderView(), label, count);
        return count;
    }
    // Goes on below a match, unlike collectSwatches(), so a matching node inside another one is
    // counted as well.
    static void countSemanticsBelow(toolkit::RenderObject& at, const QString& label, int& count)
    {
        if (auto* node = dynamic_cast<toolkit::RenderSemantics*>(&at);
            node && (node->semantics()->label == label || node->semantics()->tooltip == label))
            ++count;
        at.visitChildren(
            [&](toolkit::RenderObject& child) { countSemanticsBelow(child, label, count); });
    }
    [[nodiscard]] std::optional<QRectF> boundsOf(const QString& text)
    {
        view.pump();
        // A missing text becomes an empty result, which lets the tests use this as a plain check
        // of presence as well as for positions.
        const auto found = test_support::findShownText(view, text, QRectF(QPointF(), size));
        if (!found)
            return std::nullopt;
        return found->bounds;
    }
};

TEST_F(ThemeSectionsTest, FollowingTheSystemShowsItsFactorWithinTheBounds)
{
    struct Case {
        double factor;
        QString shown;
    };
    // The factor is held between 0.8 and 1.4, so 2.0 shows as 140% and 0.5 as 80%, while 1.0 is
    // shown as it is.
    for (const Case& c : {Case{2.0, "140%"}, Case{0.5, "80%"}, Case{1.0, "100%"}}) {
        systemFactor = c.factor;
        // The fixture's container took its factor when it was built, so each round makes one with
        // the factor under test.
        reactive::Container own{
            [this] {
                auto overrides = providers::buildConfigOverrides(file.load(), true);
                overrides.push_back(systemTextScaleProvider.overrideWithValue(systemFactor));
                return overrides;
            }(),
            view.timers()};
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::ViewScope>(
                size, true, QSizeF(),
                std::make_shared<lumiq::LumiqApp>(
                    lumiq::LumiqAppOptions{.home = std::make_shared<ThemeView>(own),
                                           .theme = lumiq::testing::kitTheme()}))));
        page.pumpAndSettle();
        EXPECT_TRUE(boundsOf(c.shown)) << c.factor;
        // The page has to go before the round ends, because it refers to the container that is
        // destroyed there.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        page.pumpAndSettle();
    }
}

TEST_F(ThemeSectionsTest, ADragMovesOnlyTheSampleAndTheReleaseStoresTheFactorOnce)
{
    show();
    tapText("Custom");
    ASSERT_TRUE(boundsOf("100%")) << "the first custom factor is the stored 1.0";
    EXPECT_TRUE(saved().themeProps.textScale.enable);

    // Measured at 100%, as the size to compare the sample with during the drag.
    const auto small = boundsOf("Aa");
    ASSERT_TRUE(small);
    // The slider row's letters: the small one ends where the track begins.
    std::vector<test_support::ShownText> letters;
    for (const auto& text : test_support::shownTexts(view))
        if (text.text == "A")
            letters.push_back(text);
    ASSERT_EQ(letters.size(), 2u);
    // The track is taken to run between the two letters with 8 to spare on each side, so a
    // fraction f of it lies at left + (right - left) * f.
    const double left = letters[0].bounds.right() + 8;
    const double right = letters[1].bounds.left() - 8;
    const double y = letters[0].bounds.center().y();
    const double rowHeight = letters[1].bounds.height();

    int writes = 0;
    // Counts changes of the settings holder, not writes of the file. What listen() returns is kept
    // for the rest of the test so that the counting goes on.
    const auto watch = container.listen(providers::themeSettingProvider,
                                        [&writes](const auto*, const auto&) { ++writes; });
    view.pointerDown(QPointF(left + (right - left) / 3, y));
    // The steps run from 1/3 + 1/30 to 1/3 + 10/30 = 2/3 of the track, so the last move is already
    // where the pointer is released.
    for (int step = 1; step <= 10; ++step) {
        view.pointerMove(QPointF(left + (right - left) * (1.0 / 3 + step / 30.0), y));
        view.advance(16ms);
    }
    view.advance(100ms);
    EXPECT_EQ(writes, 0) << "nothing is written while dragging";
    EXPECT_FALSE(boundsOf("100%")) << "the percentage follows the drag";
    const auto grown = boundsOf("Aa");
    ASSERT_TRUE(grown);
    EXPECT_GT(grown->height(), small->height()) << "the sample follows the drag";
    EXPECT_NEAR(letters[1].bounds.height(), rowHeight, 0.01);

    view.pointerUp(QPointF(left + (right - left) * (2.0 / 3), y));
    page.pumpAndSettle();
    // One drag with ten moves counts as one change, made by the release.
    EXPECT_EQ(writes, 1);
    const double stored = saved().themeProps.textScale.scale;
    EXPECT_GT(stored, 1.0);
    // Formats the stored number with the section's own function, so the test depends on no
    // particular factor and no rounding of its own.
    EXPECT_TRUE(boundsOf(QString::fromStdString(textScalePercent(stored))));
    // The slider's own row keeps its size at the new factor while the sample grows.
    std::size_t letter = 0;
    // Pairs each letter found now with the one found in the same place of the list before the
    // drag.
    for (const auto& text : test_support::shownTexts(view)) {
        if (text.text == "A" && letter < letters.size()) {
            EXPECT_NEAR(text.bounds.height(), letters[letter].bounds.height(), 0.01);
            ++letter;
        }
    }

    // Back to the system keeps the stored factor for the next custom choice.
    tapText("Follow system");
    // An exact comparison is right here: both numbers were read back from the file, and switching
    // modes must leave the factor untouched.
    EXPECT_EQ(saved().themeProps.textScale.scale, stored);
    EXPECT_TRUE(boundsOf("100%"));
    tapText("Custom");
    EXPECT_TRUE(boundsOf(QString::fromStdString(textScalePercent(stored))));
}

TEST_F(ThemeSectionsTest, SwatchesSelectTheirColourAndTheSystemDiscSelectsNone)
{
    show();
    // Kept to show at the end that selecting a swatch changes the selection but not the list of
    // colours.
    const std::vector<models::ArgbColor> presets = saved().themeProps.primaryColors;
    // Tapping the follow-system disc follows the system.
    const auto follow = boundsOfSemantics("Follow system");
    ASSERT_TRUE(follow);
    view.tap(follow->center());
    page.pumpAndSettle();
    // Following the system is stored as no colour, not as the colour the system has at the moment.
    EXPECT_EQ(saved().themeProps.primaryColor, std::nullopt);
    // The label leaves out the alpha byte: "#FF2D55" stands for the stored 0xFFFF2D55.
    const auto pink = boundsOfSemantics("#FF2D55");
    ASSERT_TRUE(pink);
    view.tap(pink->center());
    page.pumpAndSettle();
    EXPECT_EQ(saved().themeProps.primaryColor, std::optional<models::ArgbColor>(0xFFFF2D55));
    EXPECT_EQ(saved().themeProps.primaryColors, presets);
}

// The custom colour sheet opened from the add button, its working colour typed into its hex
// field.
class ColorSheetTest : public ThemeSectionsTest {
protected:
    void openAndType(const QString& hex)
    {
        const auto add = boundsOfSemantics("Add");
        ASSERT_TRUE(add);
        view.tap(add->center());
        page.pumpAndSettle();
        // A failed assertion leaves only this helper. The calling test goes on, and its own checks
        // then fail too.
        ASSERT_TRUE(sheetShown());
        view.pump();
        // Takes the first editable text in the tree, which is the hex field while the sheet is
        // open.
        auto* field = lumiq::testing::findRender<toolkit::RenderEditable>(view.root().renderView());
        ASSERT_TRUE(field);
        view.tap(field->transformTo(nullptr).mapRect(QRectF(QPointF(), field->size())).center());
        view.pressKey(Qt::Key_End);
        // From the end of the text, nine deletions are more than the six digits need, so the field
        // is empty before typing starts.
        for (int i = 0; i < 9; ++i)
            view.pressKey(Qt::Key_Backspace);
        // Sends the digits one by one as key presses with text, so they take the path of a user's
        // typing instead of being set on the field.
        for (const QChar digit : hex)
            view.pressKey(0, {}, QString(digit));
        view.advance(100ms);
    }
    [[nodiscard]] bool sheetShown() { return boundsOf("Custom color").has_value(); }
};

TEST_F(ColorSheetTest, ClosingTheSheetWithoutItsConfirmWritesNothing)
{
    show();
    const models::ThemeProps before = saved().themeProps;
    // Each entry closes the sheet by another route, and all of them must end without the colour
    // being handed on.
    const struct {
        const char* name;
        std::function<void()> close;
    } ways[] = {
        {"barrier tap", [this] { view.tap(QPointF(size.width() / 2, 40)); }},
        {"drag down",
         [this] {
             const auto title = boundsOf("Custom color");
             ASSERT_TRUE(title);
             QPointF at = title->center();
             view.pointerDown(at);
             // Thirty moves of 60 take the pointer 1800 down, with a short pause after each, so
             // the sheet is dragged and not just tapped.
             for (int step = 0; step < 30; ++step) {
                 at.ry() += 60;
                 view.pointerMove(at);
                 view.advance(16ms);
             }
             view.pointerUp(at);
         }},
        {"back", [this] { view.pressKey(Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // A valid colour is typed in each round, so a route that wrongly counted as confirming
        // would show up in the saved settings.
        openAndType("123456");
        way.close();
        page.pumpAndSettle();
        EXPECT_FALSE(sheetShown());
        // saved() first lets five seconds pass, so a write that came late would be noticed as
        // well.
        EXPECT_EQ(saved().themeProps, before);
    }
}

TEST_F(ColorSheetTest, AConfirmedColourJoinsTheSwatchesOnlyOnceTheSheetHasGone)
{
    show();
    const std::vector<models::ArgbColor> before = saved().themeProps.primaryColors;
    openAndType("123456");
    const auto confirm = boundsOfSemantics("Confirm");
    ASSERT_TRUE(confirm);
    view.tap(confirm->center());
    view.advance(16ms);
    // Reads the holder directly, because saved() would advance the view by seconds and let the
    // sheet finish leaving.
    EXPECT_EQ(container.read(providers::themeSettingProvider).primaryColors, before)
        << "the sheet is still leaving";
    page.pumpAndSettle();
    EXPECT_FALSE(sheetShown());
    const models::ThemeProps after = saved().themeProps;
    // The six typed digits become an opaque colour, hence the leading FF.
    EXPECT_NE(std::ranges::find(after.primaryColors, 0xFF123456u), after.primaryColors.end());
    // One more than before: the new colour was added to the list and took no other colour's place.
    EXPECT_EQ(after.primaryColors.size(), before.size() + 1);
    EXPECT_TRUE(boundsOfSemantics("#123456"));
}

TEST_F(ThemeSectionsTest, ClosingThePageWhileTheDeleteQuestionIsOpenWritesNothing)
{
    show();
    const models::ThemeProps before = saved().themeProps;
    const auto pink = boundsOfSemantics("#FF2D55");
    ASSERT_TRUE(pink);
    // The press and the release both name the right mouse button, which opens the swatch's menu
    // instead of selecting its colour.
    view.pointerDown(pink->center(), toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
    view.pointerUp(pink->center(), toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
    page.pumpAndSettle();
    const auto remove = boundsOf("Delete");
    ASSERT_TRUE(remove) << "the swatch's menu offers Delete";
    view.tap(remove->center());
    page.pumpAndSettle();
    ASSERT_EQ(questions->asked.size(), 1u) << "the delete question is open";

    // The page goes first and the answer comes after it. The removal is then resumed with a yes
    // although its page is gone, and must not touch the settings.
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    page.pumpAndSettle();
    questions->answer.complete(true);
    page.pumpAndSettle();
    EXPECT_EQ(saved().themeProps, before);
}

TEST_F(ThemeSectionsTest, TheColourCardFillsItsRowsWithAsManySwatchesAsFitSevenApart)
{
    // The swatch targets in reading order, the add button last.
    const auto targets = [this] {
        std::vector<QRectF> found;
        view.pump();
        collectSwatches(view.root().renderView(), found);
        // Rows are told apart by comparing tops exactly, which works as targets of one row share
        // the same top. Within a row the left edge decides.
        std::ranges::sort(found, [](const QRectF& a, const QRectF& b) {
            return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
        });
        return found;
    };
    show();
    const std::vector<QRectF> wide = targets();
    ASSERT_GE(wide.size(), 7u) << "more targets than one row of six holds";
    // The width the swatches' rows are given, the card's inside: that of the nearest box around
    // both the first target and the add button.
    const auto rowsWidth = [this, &targets] {
        // Climbs from the first swatch through its parents until a box also encloses the add
        // button, the last target, and returns the width that box was offered.
        const std::vector<QRectF> placed = targets();
        toolkit::RenderObject* at = firstSwatch(view.root().renderView());
        for (; at; at = at->parent()) {
            auto* box = dynamic_cast<toolkit::RenderBox*>(at);
            if (box && box->transformTo(nullptr)
                           .mapRect(QRectF(QPointF(), box->size()))
                           .contains(placed.back()))
                return box->constraints().maxWidth;
        }
        // Reached when there is no follow-system swatch or no box encloses both targets. The width
        // assertion below then fails.
        return 0.0;
    };

    struct Case {
        double cardWidth;
        std::size_t perRow;
        double gap;
    };
    for (const Case& c : {Case{300, 6, 7}, Case{90, 1, 0}}) {
        SCOPED_TRACE(c.cardWidth);
        // The page's insets narrow with the page: widen it until the card is as wide as asked.
        double width = c.cardWidth;
        // Each attempt adds the width still missing. If the insets took 32 at a page width of 300,
        // the card would be 268 wide and the next attempt would use 332. As the insets may change
        // with the width, this is repeated up to four times.
        for (int attempt = 0; attempt < 4; ++attempt) {
            show(width);
            if (rowsWidth() == c.cardWidth)
                break;
            width += c.cardWidth - rowsWidth();
        }
        ASSERT_EQ(rowsWidth(), c.cardWidth);
        const std::vector<QRectF> placed = targets();
        // The narrow card must still show every target of the wide one; fewer columns mean more
        // rows, not fewer swatches.
        ASSERT_EQ(placed.size(), wide.size());
        // Counts how many targets share the top of the first one, which is the number of columns.
        std::size_t firstRow = 0;
        while (firstRow < placed.size() && placed[firstRow].top() == placed.front().top())
            ++firstRow;
        EXPECT_EQ(firstRow, c.perRow);
        for (std::size_t i = 1; i < firstRow; ++i)
            EXPECT_NEAR(placed[i].left() - placed[i - 1].right(), c.gap, 0.01) << i;
        // A second row exists only if the first one did not take every target. In the narrow case
        // the gap is 0, so the second target starts right where the first one ends.
        if (placed.size() > c.perRow) {
            EXPECT_NEAR(placed[c.perRow].top() - placed.front().bottom(), c.gap, 0.01)
                << "rows are as far apart as swatches";
        }
    }
}

TEST_F(ThemeSectionsTest, TheResetButtonsShowOnlyAwayFromTheirDefaults)
{
    // The style and the scale each have a reset button of their own. A stored 1.3 calls for one
    // only while the custom scale is on, and a custom scale of 1.0 equals the default, so it shows
    // none.
    const struct {
        const char* name;
        std::function<void(models::ThemeProps&)> change;
        int resets;
    } cases[] = {
        {"defaults", [](models::ThemeProps&) {}, 0},
        {"a colour style alone",
         [](models::ThemeProps& p) { p.colorStyle = models::ColorStyle::Tinted; }, 1},
        {"a custom scale of 1.0",
         [](models::ThemeProps& p) {
             p.textScale = {true, 1.0};
         },
         0},
        {"a system scale beside a stored 1.3",
         [](models::ThemeProps& p) {
             p.textScale = {false, 1.3};
         },
         0},
        {"a custom scale of 1.3",
         [](models::ThemeProps& p) {
             p.textScale = {true, 1.3};
         },
         1},
    };
    show();
    const models::ThemeProps defaults = container.read(providers::themeSettingProvider);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ignores the current settings and starts from the defaults, so that no case inherits a
        // change made by the one before it.
        container.notifier(providers::themeSettingProvider)->update([&](models::ThemeProps) {
            models::ThemeProps changed = defaults;
            c.change(changed);
            return changed;
        });
        // The text scale section reads its mode when it is built.
        show();
        EXPECT_EQ(countSemantics("Reset"), c.resets);
    }
}

} // namespace
} // namespace views::theme
