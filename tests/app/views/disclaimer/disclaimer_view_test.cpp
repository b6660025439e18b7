/*
 * Walks through the consent of a first start: the page is pushed over an empty root, "Agree" opens
 * a dialog in which the statement must be typed again, and "Confirm" or "Exit" ends the waiting
 * task with true or false. The fixture keeps that result in an optional, so an unanswered page can
 * be told from a refusal. Every test calls show first, and restate needs the consent page in
 * front, because it starts by tapping "Agree".
 */
#include "app/views/disclaimer/disclaimer_view.h"

#include "app/common/app_state.h"
#include "app/models/settings/config.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/runtime_holders.h"
#include "tests/support/app/in_english.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/loaded_messages.h"

#include "lumiq_ui/chrome/disclaimer_prompt.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/widgets/layout_components.h"

#include <gtest/gtest.h>

namespace views::disclaimer {
namespace {

using namespace std::chrono_literals;

// Takes the task by value, so the coroutine frame keeps it alive while it is suspended. The answer
// is a reference and is written only when the page closes, so its target must outlive the page.
QCoro::Task<void> awaitConsent(QCoro::Task<bool> asking, std::optional<bool>& answer)
{
    answer = co_await std::move(asking);
}

// A first start in English: the consent page pushed over an empty root page.
class DisclaimerConsentTest : public ::testing::Test {
protected:
    // A fresh root each time, so no page of an earlier show stays pushed.
    void show(QSizeF size)
    {
        // Changes just the size in a copy of the current facts and leaves the others as they were.
        // The provider below gets the same size, so that both sources of the width agree.
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.size = size;
        view.setMediaFacts(facts);
        container.notifier(providers::viewSizeProvider)->setState({size.width(), size.height()});
        page.mount(toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt),
                   {.navigatorKey = rootKey});
        // Spawned rather than awaited, because the task ends only once the user has answered. The
        // root is mounted first, since the page is pushed through the navigator behind rootKey.
        reactive::spawn(
            awaitConsent(lumiq::showDisclaimer(rootKey,
                                               [this]() -> toolkit::ComponentPtr {
                                                   return std::make_shared<DisclaimerView>(
                                                       container, true);
                                               }),
                         answer),
            "consent");
        page.pumpAndSettle();
    }
    // Agree, then the text committed and, when given, a text still being composed.
    void restate(const QString& committed, const QString& composing = {})
    {
        page.tapText("Agree");
        ASSERT_TRUE(page.shows("Restate the statement"));
        // The statement above is selectable text too: the field is the last editable.
        toolkit::RenderEditable* field = nullptr;
        // Visits the tree depth first and overwrites the pointer at each editable, so the last one
        // found remains.
        std::function<void(toolkit::RenderObject&)> walk = [&](toolkit::RenderObject& at) {
            if (auto* editable = dynamic_cast<toolkit::RenderEditable*>(&at))
                field = editable;
            at.visitChildren(walk);
        };
        walk(view.root().renderView());
        ASSERT_TRUE(field);
        // Maps the field's own rectangle to view coordinates and taps its centre, which puts the
        // input focus there before any text is sent.
        view.tap(field->transformTo(nullptr).mapRect(QRectF(QPointF(), field->size())).center());
        page.pumpAndSettle();
        // An empty string sends no input event at all. Committed text goes first, so the composing
        // text follows it in the field.
        if (!committed.isEmpty())
            view.inputMethod({}, committed);
        if (!composing.isEmpty())
            view.inputMethod(composing);
        page.pumpAndSettle();
    }

    QSizeF size{1280, 720};
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    const QString statement = QString::fromStdString(words->disclaimerNoServiceStatement());
    toolkit::HeadlessView view{size};
    reactive::Container container{
        providers::buildStartupOverrides(common::AppState{}, models::Config{}, false),
        view.timers()};
    toolkit::GlobalKey rootKey;
    std::optional<bool> answer;
    // The last page closes, and its answer lands, while the fixture still holds it.
    test_support::PageTester page{view, {.around = test_support::inEnglish(words)}};
};

TEST_F(DisclaimerConsentTest, OnlyTheWholeStatementEnablesConfirmAndOnlyADeviationShowsTheError)
{
    // The replacement needs "itself does" in the English statement. If that wording changes,
    // doubled equals the statement and this case fails, because no mismatch is shown.
    QString doubled = statement;
    doubled.replace(QStringLiteral("itself does"), QStringLiteral("itself  does"));
    // A mismatch and a refused Confirm are separate: an empty or unfinished text blocks Confirm
    // without an error. Under composition, twelve correct characters are followed by "Sfwr", which
    // does not count as a deviation while it is still being composed.
    const struct {
        const char* name;
        QString committed;
        QString composing;
        bool mismatch;
        bool confirms;
    } cases[] = {
        {"empty", {}, {}, false, false},
        {"blanks and line breaks around it", " \n" + statement + "\n  ", {}, false, true},
        {"one extra inner space", doubled, {}, true, false},
        {"a beginning", statement.left(30), {}, false, false},
        {"under composition", statement.left(12), QStringLiteral("Sfwr"), false, false},
        {"lower case", statement.toLower(), {}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(size);
        answer.reset(); // the page of the last case closed as its root went
        restate(c.committed, c.composing);
        EXPECT_EQ(page.shows("Does not match the statement"), c.mismatch);
        page.tapText("Confirm");
        // A Confirm that is not enabled changes nothing: the dialog stays open and the answer
        // stays empty.
        EXPECT_EQ(page.shows("Restate the statement"), !c.confirms) << "Confirm closes the dialog";
        EXPECT_EQ(answer, c.confirms ? std::optional(true) : std::nullopt);
    }
}

TEST_F(DisclaimerConsentTest, CancelKeepsTheConsentPageAndExitClosesItWithARefusal)
{
    show(size);
    // The full statement is typed, so Confirm would be accepted; Cancel must still discard it and
    // give no answer.
    restate(statement);
    page.tapText("Cancel");
    EXPECT_FALSE(page.shows("Restate the statement"));
    EXPECT_TRUE(page.shows("Agree"));
    EXPECT_TRUE(page.shows("Exit"));
    EXPECT_EQ(answer, std::nullopt);

    restate({});
    EXPECT_FALSE(page.shows("Does not match the statement")) << "nothing typed before survives";
    page.tapText("Cancel");
    page.tapText("Exit");
    // Compares with an optional that holds false, so an answer that never arrived would fail here.
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(page.shows("Agree"));
}

TEST_F(DisclaimerConsentTest, BothLayoutsOfferExitAndAgreeBelowTheStatement)
{
    // The two widths stand for the two button layouts. At 1280 Exit begins right of 640; at 600 it
    // ends left of 300, in its half of the bar.
    for (const QSizeF shown : {QSizeF(1280, 720), QSizeF(600, 720)}) {
        SCOPED_TRACE(shown.width());
        size = shown;
        show(size);
        const auto exit = test_support::findShownText(view, "Exit", QRectF(QPointF(), size));
        const auto agree = test_support::findShownText(view, "Agree", QRectF(QPointF(), size));
        ASSERT_TRUE(exit && agree);
        EXPECT_GT(exit->bounds.top(), size.height() - 80) << "the bar is at the bottom";
        EXPECT_LT(exit->bounds.left(), agree->bounds.left());
        if (size.width() > 600)
            EXPECT_GT(exit->bounds.left(), size.width() / 2) << "both sit at the right end";
        else
            EXPECT_LT(exit->bounds.right(), size.width() / 2) << "they share the width";
        EXPECT_TRUE(page.shows("Disclaimer"));
    }
}

} // namespace
} // namespace views::disclaimer
