/*
 * Drives the icon picker as a user would, with taps, long presses and keys on a stage whose clock
 * is virtual, over a database file in a temporary folder. A test stores icon sets and used
 * addresses, opens the picker and then runs events, clock and microtasks together until the
 * expected text shows. What the picker closes with lands in a shared slot that the test reads
 * afterwards. Matches for large sets come from the global thread pool, so one test occupies that
 * pool to see the page before they arrive.
 */
#include "app/views/profiles/custom/icon/current_icon_card.h"
#include "app/views/profiles/custom/icon/icon_picker_view.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/icon_records_dao.h"
#include "app/features/form/form_row.h"
#include "app/presentation/dialogs.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "tests/app/widgets/icons/icon_view_stage.h"
#include "tests/support/await_task.h"
#include "tests/support/providers/recording_presenter.h"

#include "lumiq_ui/controls/common_button.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/listenable_builder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <future>

namespace views::profiles {
namespace {

using namespace std::chrono_literals;
using models::IconSet;
using models::IconSetIcon;

// Taps on buttons that have no text to look up are measured from the right edge of this size.
constexpr QSizeF kPickerStage(600, 720);

IconSetIcon setIcon(const std::string& name)
{
    return {name, "https://icons.test/" + name};
}

// The id doubles as the order, which keeps the sets in the sequence of their ids.
IconSet iconSet(std::int64_t id, std::string name, std::vector<IconSetIcon> icons)
{
    return {.id = id,
            .name = std::move(name),
            .url = "",
            .icons = std::move(icons),
            .lastUpdateTime = {},
            .order = id};
}

// Holds every worker of the global pool until released, so that background matching waits.
// The workers hold their own references: they may still return from the wait after it ends.
class HeldWorkers {
public:
    // Starts one blocking task for each thread the pool may have and returns once all of them run.
    // Work handed to the pool after that has to queue until release().
    HeldWorkers()
    {
        QThreadPool& pool = *QThreadPool::globalInstance();
        const int workers = pool.maxThreadCount();
        for (int i = 0; i < workers; ++i)
            pool.start([holding = m_holding, released = m_released] {
                // Counted before the wait, because the constructor takes a counted worker for an
                // occupied one.
                ++*holding;
                released.wait();
            });
        test_support::processUntil([&] { return *m_holding == workers; });
    }
    // Lets the workers go even when a failed assertion leaves the test early; otherwise the pool
    // would stay blocked for later tests.
    ~HeldWorkers() { release(); }
    void release()
    {
        // A promise throws when its value is set twice, and a test that releases by hand still
        // runs the destructor.
        if (!std::exchange(m_done, true))
            m_promise.set_value();
    }

private:
    std::promise<void> m_promise;
    // Must stay below the promise, since members are initialised in the order of declaration.
    std::shared_future<void> m_released = m_promise.get_future().share();
    // Atomic because the workers increment it while the test's thread reads it.
    std::shared_ptr<std::atomic<int>> m_holding = std::make_shared<std::atomic<int>>(0);
    bool m_done = false;
};

// The picker over icon sets and used icons in a database file, opened from a page the way the
// group editor opens it, on the view's virtual clock.
class IconPickerTest : public ::testing::Test {
protected:
    IconPickerTest() { dialogs.setPresenter(presenter); }

    // Returns only when no write is in flight any more, so a picker opened next starts from stored
    // sets.
    void addSets(const std::vector<IconSet>& sets)
    {
        for (const IconSet& set : sets)
            feeds.iconSets().put(set);
        test_support::processUntil([&] { return feeds.iconSets().state().writesInFlight() == 0; });
    }
    // The access time comes from a function, which lets a test fix it instead of reading a real
    // clock.
    void addRecord(const std::string& url, std::int64_t at)
    {
        test_support::resultOf(
            database::IconRecordsDao::recordAccess(executor, url, [at] { return at; }));
    }

    // Opens the picker; `closed` holds what it closes with once it has closed. Each opening
    // has its own slot: a picker left open resumes its opener only when its stage goes.
    void open(std::optional<std::string> current, std::string target)
    {
        closed = std::make_shared<Closed>();
        // The page is an empty box whose only use is to capture the context that the picker is
        // opened from.
        stage = std::make_unique<icon_views_test::IconViewStage>(
            kPickerStage, [this](toolkit::BuildContext& context) {
                host = &context;
                return toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt);
            });
        // The page has to be built before this point, as the next statement dereferences the host
        // that its builder sets.
        rest();
        // Spawned and not awaited: the picker's task ends only when the test later taps, pops or
        // confirms something.
        reactive::spawn(
            pick(*host, container, executor, std::move(current), std::move(target), closed),
            "pick icon");
        // The sheet has arrived and the records with it.
        settleUntil([&] { return isLoaded() && stage->view.isIdle(); });
    }
    using Closed = std::optional<std::optional<std::string>>;
    // The outer optional tells whether the picker has closed, the inner one what it closed with.
    // The slot is taken by value, so the suspended coroutine keeps it alive after the fixture has
    // moved on to another. Host, container and executor are references and have to outlive the
    // wait.
    static QCoro::Task<void> pick(toolkit::BuildContext& host, reactive::Container& container,
                                  database::Executor& executor, std::optional<std::string> current,
                                  std::string target, std::shared_ptr<Closed> closed)
    {
        QCoro::Task<std::optional<std::string>> picking =
            pickIcon(host, container, executor, std::move(current), std::move(target));
        std::optional<std::string> picked = co_await std::move(picking);
        *closed = std::move(picked);
    }
    // Shows the picker itself as the page, for the target that the test changes.
    void showForChangingTarget()
    {
        stage = std::make_unique<icon_views_test::IconViewStage>(
            kPickerStage, [this](toolkit::BuildContext&) {
                // A new value of the notifier rebuilds the picker in place, so the view on screen
                // gets another target instead of being opened afresh.
                return std::make_shared<toolkit::ListenableBuilder>(
                    changingTarget, [this](toolkit::BuildContext&) {
                        return std::make_shared<IconPickerView>(container, executor, std::nullopt,
                                                                changingTarget.value());
                    });
            });
    }

    // The records arrive from the database thread and the matches from the pool: the event
    // loop runs with the virtual clock until the condition holds.
    bool settleUntil(const std::function<bool()>& condition)
    {
        // Each round delivers queued Qt events, moves the clock by a frame of 16 ms and drains the
        // microtasks, and only then reads the condition. In that order a result from another
        // thread can reach the page within the round.
        return test_support::waitUntil([&] {
            QCoreApplication::processEvents();
            stage->view.advance(16ms);
            reactive::MicrotaskQueue::main().drain();
            return condition();
        });
    }
    // Settles; while a test holds the pool's workers settling would wait for them, so the
    // clock then moves by hand for as long as the page's motions take.
    void rest()
    {
        if (!workersHeld) {
            stage->tester.pumpAndSettle();
            return;
        }
        // One second of virtual time, given in a single step.
        stage->view.advance(1s);
        reactive::MicrotaskQueue::main().drain();
    }
    // The page has arrived and shows its chips, its empty state or its card.
    bool isLoaded() { return stage->tester.shows("Icon"); }

    bool shows(const QString& text) { return stage->tester.shows(text); }
    // ASSERT_TRUE leaves only this helper: when the text is missing the failure is recorded,
    // nothing is tapped and the calling test goes on.
    void tapText(const QString& text)
    {
        const auto bounds = stage->textBounds(text);
        ASSERT_TRUE(bounds) << text.toStdString();
        stage->view.tap(bounds->center());
        rest();
    }
    void longPressText(const QString& text)
    {
        const auto bounds = stage->textBounds(text);
        ASSERT_TRUE(bounds) << text.toStdString();
        stage->view.pointerDown(bounds->center(), toolkit::PointerDeviceKind::Touch);
        // The hold has to outlast the delay after which a touch counts as a long press. It passes
        // on the virtual clock, so the test does not really wait.
        stage->view.advance(800ms);
        stage->view.pointerUp(bounds->center(), toolkit::PointerDeviceKind::Touch);
        rest();
    }
    // The bar's last action, the link button, at the page's top right corner.
    void tapLinkButton()
    {
        // On the stage of 600 by 720 this is the point (558, 36).
        stage->view.tap(QPointF(kPickerStage.width() - 42, 36));
        rest();
    }
    // The card's remove button at its end, level with its title.
    void tapRemoveButton(const QString& title)
    {
        const auto bounds = stage->textBounds(title);
        ASSERT_TRUE(bounds) << title.toStdString();
        // The height comes from the title and the horizontal position from the stage, here 600 -
        // 48 = 552.
        stage->view.tap(QPointF(kPickerStage.width() - 48, bounds->center().y()));
        rest();
    }
    // Can be called repeatedly: whatever an earlier search left is selected and deleted first, and
    // an empty text leaves the field cleared.
    void search(const QString& text)
    {
        stage->view.keyDown(Qt::Key_F, Qt::ControlModifier);
        stage->view.keyUp(Qt::Key_F, Qt::ControlModifier);
        // The search field has to be there and focused before the keys below are sent.
        rest();
        stage->view.pressKey(Qt::Key_A, Qt::ControlModifier);
        stage->view.pressKey(Qt::Key_Delete);
        stage->view.inputMethod({}, text);
        rest();
    }
    // Taps the middle of the text field, mapped from the field's own coordinates to those of the
    // whole view.
    void focusDialogField()
    {
        auto* field =
            lumiq::testing::findRender<toolkit::RenderEditable>(stage->view.root().renderView());
        ASSERT_TRUE(field);
        stage->view.tap(
            field->transformTo(nullptr).mapRect(QRectF(QPointF(), field->size())).center());
        rest();
    }
    // Into the focused field of the dialog.
    void typeInDialog(const QString& text)
    {
        // Backspace deletes to the left, so the caret goes behind the last character first. The
        // length is read once, before the first deletion, and gives the number of key presses.
        stage->view.pressKey(Qt::Key_End);
        for (qsizetype typed = dialogText().size(); typed > 0; --typed)
            stage->view.pressKey(Qt::Key_Backspace);
        // For an empty text, clearing the field is all there is to do.
        if (!text.isEmpty())
            stage->view.inputMethod({}, text);
        rest();
    }
    // The marker for a missing field keeps a comparison with an empty text from passing when no
    // dialog is open.
    QString dialogText()
    {
        auto* field =
            lumiq::testing::findRender<toolkit::RenderEditable>(stage->view.root().renderView());
        return field ? field->text().toPlainText() : QString("<no field>");
    }

    // The texts the tests expect are these English messages. Declared ahead of the dialogs, which
    // are built from them.
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // Declared before the executor and therefore destroyed after it, so the folder is not removed
    // while the database is still in use.
    QTemporaryDir folder;
    // The path is captured by value, and the schema is created before the connection is handed
    // over, so no statement meets a database without tables.
    database::Executor executor{[path = folder.filePath("database.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        database::createSchema(*connection);
        return connection;
    }};
    // Stores and tests share one executor, which lets a test read back directly what the picker
    // has changed.
    providers::DatabaseStoreFeeds feeds{executor, database::logOptimisticFailure};
    presentation::Dialogs dialogs{*words};
    // Keeps the alerts it is asked to show and answers them with the value a test has set
    // beforehand.
    std::shared_ptr<providers_test::RecordingPresenter> presenter =
        std::make_shared<providers_test::RecordingPresenter>();
    // Puts the stores and dialogs of this fixture in place of the regular ones. It uses both while
    // being initialised, so it has to come after them.
    reactive::Container container{[this] {
        std::vector<reactive::Override> overrides = feeds.overrides();
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
        return overrides;
    }()};
    // Points into the current stage and is set again by each opening; it must not be used once
    // that stage is gone.
    toolkit::BuildContext* host = nullptr;
    std::shared_ptr<Closed> closed = std::make_shared<Closed>();
    // Before the stage, whose page listens to it.
    toolkit::ValueNotifier<std::string> changingTarget{"Netflix"};
    // Comes after the container, the notifier and the executor, so the widgets that use them are
    // destroyed first.
    std::unique_ptr<icon_views_test::IconViewStage> stage;
    // Whether the test holds the pool's workers.
    bool workersHeld = false;
};

// The names us and usa tell an equal name from one that merely contains the target. Labels drop
// the extension and turn underscores into spaces, so disney_plus.png shows as "disney plus".
const std::vector<IconSet> kTwoSets{
    iconSet(1, "Flags",
            {setIcon("Netflix.png"), setIcon("hk.svg"), setIcon("us.png"), setIcon("usa.png")}),
    iconSet(2, "Apps", {setIcon("disney_plus.png")})};

TEST_F(IconPickerTest, SuggestsIconsLikeTheTargetThenUsedOnesAndBrowsesTheSetOfTheCurrentIcon)
{
    addSets(kTwoSets);
    addRecord("https://used.test/img/star.png", 5);
    // For "Netflix HK" the name netflix is contained in the target, while hk is too short to count
    // by containment. For "US" the name us is equal and counts despite its two letters, but usa
    // does not. The two aeroplanes leave no text to match, so just the used star remains. In the
    // last case the current icon belongs to Apps, and that set opens in place of the suggestions.
    const struct {
        const char* target;
        std::optional<std::string> current;
        QString selectedChip;
        std::vector<QString> shown;
        std::vector<QString> hidden;
    } cases[] = {
        {"Netflix HK", std::nullopt, "Suggested", {"Netflix", "star"}, {"hk", "us", "usa"}},
        {"US", std::nullopt, "Suggested", {"us", "star"}, {"usa", "Netflix"}},
        {"✈✈", std::nullopt, "Suggested", {"star"}, {"Netflix", "us"}},
        {"Netflix HK", "https://icons.test/disney_plus.png", "Apps", {"disney plus"}, {"star"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        open(c.current, c.target);
        ASSERT_TRUE(settleUntil([&] { return shows("Flags"); })) << "the chips show";
        for (const QString& chip : {QString("Suggested"), QString("Flags"), QString("Apps")})
            EXPECT_TRUE(shows(chip)) << chip.toStdString();
        for (const QString& label : c.shown)
            EXPECT_TRUE(shows(label)) << label.toStdString();
        for (const QString& label : c.hidden)
            EXPECT_FALSE(shows(label)) << label.toStdString();
    }

    // Choosing a chip shows its set.
    open(std::nullopt, "Netflix HK");
    ASSERT_TRUE(settleUntil([&] { return shows("Flags"); }));
    tapText("Flags");
    for (const QString label : {"Netflix", "hk", "us", "usa"})
        EXPECT_TRUE(shows(label)) << label.toStdString();
    EXPECT_FALSE(shows("disney plus"));
}

// With nothing to match and no used icon to fall back on, the suggestions would be empty. Their
// chip is then left out, and the first set moves up to be the selected one.
TEST_F(IconPickerTest, WithoutRecordsASymbolTargetOffersNoSuggestions)
{
    addSets(kTwoSets);
    open(std::nullopt, "✈✈");
    ASSERT_TRUE(settleUntil([&] { return shows("Flags"); }));
    EXPECT_FALSE(shows("Suggested"));
    EXPECT_TRUE(shows("usa")) << "the first set is shown";
}

TEST_F(IconPickerTest, SearchListsEachSourcesHitsOnceAndSaysWhenNothingMatches)
{
    // Both sets hold Netflix.png under the same address. It and netflix_kids.png are suggestions
    // for the target Netflix, whereas hk.svg is not.
    addSets({iconSet(1, "Flags", {setIcon("Netflix.png"), setIcon("hk.svg")}),
             iconSet(2, "Apps", {setIcon("Netflix.png"), setIcon("netflix_kids.png")})});
    open(std::nullopt, "Netflix");
    ASSERT_TRUE(settleUntil([&] { return shows("Flags"); }));

    // The case of the query does not matter.
    search("NET");
    // Suggested holds both; the sets' copies are listed there already.
    EXPECT_TRUE(shows("Suggested"));
    EXPECT_TRUE(shows("Netflix"));
    EXPECT_TRUE(shows("netflix kids"));
    EXPECT_FALSE(shows("Flags"));
    EXPECT_FALSE(shows("Apps"));
    EXPECT_FALSE(shows("hk"));

    // This hit is no suggestion, so it is listed under its own set.
    search("hk");
    EXPECT_TRUE(shows("Flags")) << "the header of the set holding it";
    EXPECT_TRUE(shows("hk"));

    search("zzz");
    EXPECT_TRUE(shows("No matching results"));
}

TEST_F(IconPickerTest, WithoutSetsOrRecordsItSaysWhereToAddThem)
{
    open(std::nullopt, "Netflix");
    EXPECT_TRUE(settleUntil([&] {
        return shows("No icon sets yet. Add them in Custom profile resources → Icon sets");
    }));
    EXPECT_TRUE(settleUntil([&] { return stage->view.isIdle(); })) << "comes to rest";
}

TEST_F(IconPickerTest, ClosesWithTheTappedAddressTheEmptyTextToRemoveOrNothing)
{
    addSets(kTwoSets);
    // The current icon makes the picker open on Flags. The target alone would suggest Netflix and
    // leave usa out of sight.
    open("https://icons.test/us.png", "Netflix HK");
    ASSERT_TRUE(settleUntil([&] { return shows("usa"); })) << "the set holding the icon";
    tapText("usa");
    // This compares the outer optional, so it also fails when the picker is still open.
    EXPECT_EQ(*closed, std::optional<std::optional<std::string>>("https://icons.test/usa.png"));

    open("https://elsewhere.test/p/mine.png", "Netflix HK");
    ASSERT_TRUE(settleUntil([&] { return shows("mine"); }));
    tapRemoveButton("mine");
    // Removal gives an empty text, which the opener can tell from the missing value of a
    // dismissal.
    EXPECT_EQ(*closed, std::optional<std::optional<std::string>>(""));

    open("https://icons.test/us.png", "Netflix HK");
    ASSERT_TRUE(settleUntil([&] { return shows("usa"); }));
    // Pops the route without a result, as going back does.
    stage->navigatorKey.currentState<toolkit::NavigatorState>()->pop();
    // Needed before the double dereference below, which would be undefined on a slot that is still
    // empty.
    ASSERT_TRUE(settleUntil([&] { return closed->has_value(); }));
    EXPECT_EQ(**closed, std::nullopt) << "dismissed";
}

TEST_F(IconPickerTest, TheCardNamesTheCurrentIcon)
{
    const std::vector<IconSet> sets{iconSet(3, "Brands", {setIcon("Hong_Kong.png")})};
    // The second text is the name of the set that holds the icon, else the host, and is absent
    // where there is none, as for embedded data or an address that cannot be parsed. The title is
    // the file name without its extension: flag.png gives flag. Without a file name the whole
    // address is the title, and .hidden keeps its leading dot, since cutting there would leave
    // nothing.
    const struct {
        std::string value;
        CurrentIconTexts texts;
    } cases[] = {
        {"https://icons.test/Hong_Kong.png", {"Hong Kong", "Brands"}},
        {"data:image/png;base64,AA", {"Local image", std::nullopt}},
        {"https://h/p/flag.png", {"flag", "h"}},
        {"https://h/", {"https://h/", "h"}},
        {"https://h/p/.hidden", {".hidden", "h"}},
        {"ht tp://%%", {"ht tp://%%", std::nullopt}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(currentIconTexts(*words, c.value, sets), c.texts) << c.value;

    // The same naming seen on the page: Brands does not hold flag.png, so its host is shown.
    addSets(sets);
    open("https://h/p/flag.png", "");
    EXPECT_TRUE(settleUntil([&] { return shows("flag") && shows("h"); }));
}

TEST_F(IconPickerTest, TheLinkDialogStartsFromAFetchableCurrentIconAndClosesWithTheTrimmedAddress)
{
    // Embedded image data is not an address that can be fetched, so the field then starts empty.
    const struct {
        std::string current;
        QString initial;
    } starts[] = {{"https://icons.test/us.png", "https://icons.test/us.png"},
                  {"data:image/png;base64,AA", ""}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.current);
        open(s.current, "");
        tapLinkButton();
        EXPECT_TRUE(shows("URL"));
        EXPECT_EQ(dialogText(), s.initial);
    }

    // Each text typed into a fresh dialog over an empty field.
    const struct {
        QString typed;
        std::optional<QString> issue;
    } typed[] = {{"abc", "URL must be a URL"},
                 {"   ", "URL cannot be empty"},
                 {" https://a/b.png ", std::nullopt}};
    for (const auto& t : typed) {
        SCOPED_TRACE(t.typed.toStdString());
        open("data:image/png;base64,AA", "");
        tapLinkButton();
        focusDialogField();
        typeInDialog(t.typed);
        // The field keeps the spaces as typed; they are trimmed only from the address the picker
        // closes with.
        EXPECT_EQ(dialogText(), t.typed);
        // Both messages are checked in each round. A missing issue equals neither of them, so for
        // the accepted address both must be absent.
        for (const QString issue : {"URL must be a URL", "URL cannot be empty"})
            EXPECT_EQ(shows(issue), t.issue == issue) << issue.toStdString();
    }
    stage->view.pressKey(Qt::Key_Return);
    ASSERT_TRUE(settleUntil([&] { return closed->has_value(); }));
    EXPECT_EQ(**closed, std::optional<std::string>("https://a/b.png"));
}

TEST_F(IconPickerTest, LongPressingAUsedSuggestionForgetsItOnceConfirmed)
{
    addSets(kTwoSets);
    addRecord("https://used.test/img/star.png", 5);
    open(std::nullopt, "Netflix");
    ASSERT_TRUE(settleUntil([&] { return shows("star"); }));

    // Netflix is suggested for its name alone and has no record that could be deleted.
    longPressText("Netflix");
    EXPECT_TRUE(presenter->alerts.empty()) << "a set's icon is no record";

    // Has to be set before the press, since the alert is answered while the press is being
    // handled.
    presenter->alertAnswer = true;
    longPressText("star");
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].title, std::optional<std::string>("Delete"));
    EXPECT_EQ(presenter->alerts[0].message, "Are you sure you want to delete this star?");
    EXPECT_TRUE(presenter->alerts[0].destructive);
    // The icon has to vanish from the open page as well as from the database, which is read
    // directly next.
    EXPECT_TRUE(settleUntil([&] { return !shows("star"); }));
    EXPECT_TRUE(test_support::resultOf(database::IconRecordsDao::recent(executor)).empty());
    EXPECT_TRUE(settleUntil([&] { return stage->view.isIdle(); }));
}

TEST_F(IconPickerTest, LargeSetsShowTheirChipsOnceMatchedAndDropAnEarlierTargetsMatches)
{
    // 998 fillers and two real names make 1000 icons, the size from which matching moves to the
    // thread pool.
    std::vector<IconSetIcon> many;
    for (int i = 0; i < 998; ++i)
        many.push_back(setIcon("x" + std::to_string(i) + ".png"));
    many.push_back(setIcon("netflix.png"));
    many.push_back(setIcon("disney.png"));
    addSets({iconSet(1, "Many", many)});

    // Taken before the picker is shown, so that its first matching run has to queue. As a local it
    // is also destroyed before the fixture's stage, which frees the workers if an assertion fails.
    auto held = std::make_unique<HeldWorkers>();
    workersHeld = true;
    showForChangingTarget();
    ASSERT_TRUE(settleUntil([&] { return shows("Icon"); }));
    rest();
    EXPECT_FALSE(shows("Many")) << "no chips while the matching waits";
    EXPECT_FALSE(shows("Suggested"));

    search("disney");
    EXPECT_TRUE(settleUntil([&] { return shows("disney"); })) << "the search works meanwhile";
    search("");

    // The run for Netflix is still queued at this point, so its matches can only arrive after the
    // target has become Disney.
    changingTarget.setValue("Disney");
    rest();
    held->release();
    // From here on rest() may settle fully again, as the pool is able to finish its work.
    workersHeld = false;
    ASSERT_TRUE(settleUntil([&] { return shows("Suggested"); }));
    EXPECT_TRUE(shows("disney"));
    EXPECT_FALSE(shows("netflix")) << "the matches for the earlier target were dropped";
    // The closed search leaves no caret blinking.
    stage->view.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(settleUntil([&] { return stage->view.isIdle(); }))
        << "no timer or frame once matched";
}

} // namespace
} // namespace views::profiles
