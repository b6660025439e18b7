/*
 * Drives the named-URL form from typed text to the records its editor closes with. The stage opens
 * the form with batch import allowed; each test then types into fields by index, submits, and
 * reads either the closing value or the text on screen. Index 0 is the name on the single form but
 * the whole pasted text on the batch page. A refused submit shows up as an editor that is still
 * open, so a result must be checked for presence before it is read.
 */
#include "app/features/form/named_url_form_view.h"

#include "tests/app/features/form/collection_editor_stage.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

using testing::CollectionEditorStage;

const QString kTitle = QStringLiteral("Add profile");

struct NamedUrlStage {
    // The defaults give the plainest form: no key row, no known links to skip and no caller's link
    // check. With the validator left empty the form falls back on its own check, whose message is
    // "URL must be a URL".
    explicit NamedUrlStage(bool withAgeSecretKey = false,
                           std::unordered_set<std::string> existing = {},
                           TextValidator urlValidator = {})
    {
        editor.open(std::make_shared<NamedUrlFormView>(
            NamedUrlFormViewOptions{.title = kTitle,
                                    .form = {.label = {},
                                             .url = {},
                                             .urlLabel = {},
                                             .labelValidator = {},
                                             .urlValidator = std::move(urlValidator),
                                             .batchAllowed = true,
                                             .existing = std::move(existing),
                                             .withAgeSecretKey = withAgeSecretKey}}));
    }
    void toBatch() { editor.press(kTitle, "Batch import"); }
    void submit(const QString& title) { editor.press(title, "Submit"); }
    [[nodiscard]] std::optional<std::vector<NamedUrl>> result() const
    {
        // The order matters: done is tested first because the outer layer of the value is
        // dereferenced unchecked right after it. An editor that closed without a value gives
        // nullopt, just like one still open.
        if (!editor.closed->done || !editor.closed->value->has_value())
            return std::nullopt;
        return std::any_cast<std::vector<NamedUrl>>(**editor.closed->value);
    }

    CollectionEditorStage editor;
};

TEST(NamedUrlFormView, DoneInTheLinkSubmitsWithoutAKeyRowAndMovesToTheKeyWithOne)
{
    NamedUrlStage plain;
    // The spaces around the link are deliberate. The expected record has none, so the text must be
    // trimmed on its way to the result.
    plain.editor.typeInto(1, " https://sub.example/a ");
    plain.editor.enter();
    ASSERT_TRUE(plain.result());
    EXPECT_EQ(*plain.result(), (std::vector<NamedUrl>{{"", "", "https://sub.example/a"}}));

    NamedUrlStage keyed(true);
    keyed.editor.typeInto(1, "https://sub.example/a");
    keyed.editor.enter();
    EXPECT_FALSE(keyed.editor.closed->done);
    // No field index is given here: the text goes wherever the focus is, so the key reaching the
    // record proves that Enter moved the focus.
    keyed.editor.type("AGE-SECRET-KEY-1Q");
    keyed.editor.enter();
    ASSERT_TRUE(keyed.result());
    EXPECT_EQ(keyed.result()->front().ageSecretKey, "AGE-SECRET-KEY-1Q");
}

TEST(NamedUrlFormView, TheNameTakesNoMoreThanSixtyFourCharactersAndABadLinkIsShown)
{
    NamedUrlStage form;
    // One letter over the limit. The extra letter is dropped rather than reported, so the label
    // that comes out has 64.
    form.editor.typeInto(0, QString(65, 'n'));
    form.editor.typeInto(1, "not a link");
    form.submit(kTitle);
    EXPECT_TRUE(form.editor.shows("URL must be a URL"));
    form.editor.typeInto(1, "https://sub.example/a");
    form.submit(kTitle);
    ASSERT_TRUE(form.result());
    EXPECT_EQ(form.result()->front().label, std::string(64, 'n'));
}

TEST(NamedUrlFormView, TheBatchCarriesTheTypedLinkAndPreviewsWhatItWillAdd)
{
    // As the profile list checks its links: web links and share links.
    const TextValidator linkOrShareLink =
        [](const std::string& text) -> std::optional<std::string> {
        // A validator accepts by returning nullopt and refuses by returning the message to show.
        if (common::isShareLink(text) || text.starts_with("https://"))
            return std::nullopt;
        return "Link must be a link";
    };
    NamedUrlStage form(false, {"https://old.example/x"}, linkOrShareLink);
    form.editor.typeInto(1, " https://a.example/x ");
    form.toBatch();
    EXPECT_TRUE(form.editor.shows("1 to add, 0 skipped as existing"));

    // Five links are pasted. The list dash and the comma are stripped, the repeated a.example link
    // counts once and is not reported as skipped, and old.example is skipped as existing, which
    // leaves 3 to add and 1 skipped. The space in "#my node" stays inside the share link, although
    // a space separates the two web links on the second line.
    form.editor.typeInto(0, "- https://a.example/x,\nhttps://b.example https://a.example/x\n"
                            "https://old.example/x\nvless://id@host:443?type=tcp#my node");
    EXPECT_TRUE(form.editor.shows("3 to add, 1 skipped as existing"));
    form.submit("Batch import");
    ASSERT_TRUE(form.result());
    const std::vector<NamedUrl> records = *form.result();
    std::vector<std::string> urls;
    for (const NamedUrl& record : records)
        urls.push_back(record.url);
    EXPECT_EQ(urls, (std::vector<std::string>{"https://a.example/x", "https://b.example",
                                              "vless://id@host:443?type=tcp#my node"}));
}

TEST(NamedUrlFormView, TheBatchShowsTheFirstThreeIssuesByLineAndRefusesAnEmptyText)
{
    NamedUrlStage form;
    form.toBatch();
    form.submit("Batch import");
    EXPECT_TRUE(form.editor.shows("URL cannot be empty"));
    EXPECT_FALSE(form.editor.closed->done);

    form.editor.typeInto(0, "https://a.example\nhttps://b.example\nbad\nworse\nworst\nnope");
    EXPECT_TRUE(form.editor.shows("Line 3: URL must be a URL\nLine 4: URL must be a URL\n"
                                  "Line 5: URL must be a URL"));
    // One bad line holds back the whole import; the two valid links are not delivered on their
    // own.
    form.submit("Batch import");
    EXPECT_FALSE(form.editor.closed->done);
}

} // namespace
} // namespace features::form
