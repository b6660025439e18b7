/*
 * Opens the module editor over a real store and temporary files and checks what it loads, edits
 * and saves and what it asks on leaving. The text page is replaced by a builder that records the
 * request, and the tests call that request's callbacks themselves. Module texts lie in files,
 * while the list of modules arrives through a feed, so a test waits for the feed before it reads
 * `stored()`. Questions go to a presenter that gives the answer set beforehand.
 */
#include "app/features/mitm/module_editor.h"

#include "app/providers/actions/mitm_modules_action.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/screen_actions.h"
#include "app/settings/app_path.h"
#include "app/widgets/page_hooks/text_page.h"
#include "tests/app/providers/stored_items_fixture.h"
#include "tests/support/app/in_english.h"
#include "tests/support/drain_idle.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/test_files.h"

#include "reactive/reactive.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace features::mitm {
namespace {

using namespace std::chrono_literals;

// Keeps the context it is built in, for the editor to open from.
class ContextProbe final : public toolkit::StatelessComponent {
public:
    explicit ContextProbe(toolkit::BuildContext** slot) : m_slot(slot) {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        *m_slot = &context;
        return toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt);
    }

private:
    // Written on each build, so the variable it points to must outlive the mounted component.
    toolkit::BuildContext** m_slot;
};

// The module editor over the real module store in a temporary data folder; the editor page is
// a stand-in that hands the test its request.
class ModuleEditorTest : public ::testing::Test,
                         protected providers_test::ActionTestServices,
                         protected providers_test::StoredItemsFixture {
protected:
    ModuleEditorTest()
    {
        // `global` is constructed before the container and so cannot receive it in its own
        // initializer.
        global.setContainer(container);
        container.notifier(providers::screenActionsProvider)->setState({.mitmModules = &action});
        // Mounted last, when the container is complete. Building the probe fills in `context`,
        // which `open()` needs.
        tester.mount(std::make_shared<ContextProbe>(&context), {.narrow = true});
    }
    ~ModuleEditorTest() override
    {
        tester.unmount();
        // A save's write to the module store may still be on the database thread, and the
        // executor resumes nobody once it has gone.
        test_support::drainIdle();
    }

    // Opens the editor and answers the page it asked for.
    page_hooks::TextPageRequest open(providers::MitmModuleEditorRequest request)
    {
        // Not awaited: the editor runs on as a task of its own. Settling then builds the page, and
        // its builder adds the request to `pages`.
        reactive::spawn(openModuleEditor(*context, container, std::move(request)), "editor");
        tester.pumpAndSettle();
        EXPECT_EQ(pages.size(), 1u);
        // The expectation above does not end the function, so an empty list is handled here;
        // calling back() on it would be undefined.
        return pages.empty() ? page_hooks::TextPageRequest{} : pages.back();
    }
    QString loaded(const page_hooks::TextPageRequest& page)
    {
        // A load that yields nothing becomes a visible marker, so a failed comparison shows it
        // apart from an empty text.
        return outcome(page.editing->load())->get().value_or(QStringLiteral("<none>"));
    }
    void save(const page_hooks::TextPageRequest& page, const QString& text)
    {
        // The close callback just counts, so the page stays and `closes` tells whether the editor
        // asked for it to close.
        outcome(page.editing->save(page.title, text, [this] { ++closes; }));
    }
    [[nodiscard]] std::vector<models::MitmModule> stored()
    {
        return feeds.mitmModules().currentOrEmpty();
    }
    models::MitmModule storedModule(std::int64_t id, const std::string& text)
    {
        models::MitmModule module;
        module.id = id;
        module.name = "Mine";
        module.enabled = true;
        action.put(module);
        // The text goes straight to the file named by the module, apart from the row that was put
        // through the action.
        test_support::writeFile(
            QDir(paths.mitmModulesPath()).filePath(QString::fromStdString(module.fileName())),
            QByteArray::fromStdString(text));
        // Waits for the feed to show any module at all, which is enough only for the first one in
        // a test.
        test_support::processUntil([&] { return !stored().empty(); });
        return module;
    }
    [[nodiscard]] QByteArray fileOf(const models::MitmModule& module)
    {
        QFile file(
            QDir(paths.mitmModulesPath()).filePath(QString::fromStdString(module.fileName())));
        // A file that cannot be opened and an empty file both read as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir home;
    // The folders are built on the spot from `home`, which therefore has to be declared above.
    settings::AppPath paths{[this] {
        settings::PlatformFolders folders;
        folders.applicationSupport = [path = home.path()] { return std::optional(path); };
        folders.applicationCache = [path = home.path()] { return std::optional(path); };
        return folders;
    }()};
    providers::GlobalState global{dialogs};
    // Takes its folders from `paths` and uses `global`, so both are declared before it.
    providers::MitmModulesAction action{{.store = feeds.mitmModules(),
                                         .request = request,
                                         .modulesDir = paths.mitmModulesPath(),
                                         .resourcesDir = paths.mitmResourcesPath(),
                                         .global = global}};
    // Declared before the container, whose page builder appends to it.
    std::vector<page_hooks::TextPageRequest> pages;
    reactive::Container container{
        {providers::appPathProvider.overrideWithValue(&paths), dialogsOverride(),
         page_hooks::textPageProvider.overrideWithValue(
             std::make_shared<const page_hooks::TextPageBuilder>(
                 [this](reactive::Container&,
                        page_hooks::TextPageRequest request) -> toolkit::ComponentPtr {
                     pages.push_back(std::move(request));
                     return std::make_shared<toolkit::Text>(QStringLiteral("editor"));
                 }))},
        timers};
    toolkit::HeadlessView view{QSize(480, 640)};
    toolkit::BuildContext* context = nullptr;
    int closes = 0;
    // Declared after the view it drives, so that it is destroyed first.
    test_support::PageTester tester{view,
                                    {.around = test_support::inEnglish(words), .clock = &timers}};
};

TEST_F(ModuleEditorTest, ANewModuleStartsFromTheTemplateWithTheRuleAndSavesEnabled)
{
    // No module is passed, which means a new one. The callback adds a line, and the checks below
    // show that loading leaves the text without it and `edit` applies it.
    const page_hooks::TextPageRequest page =
        open({std::nullopt, [](const std::string& text) { return text + "added\n"; }, {}});
    EXPECT_EQ(page.title, "New module");
    EXPECT_EQ(page.language, page_hooks::TextPageLanguage::Ini);
    const QString text = loaded(page);
    EXPECT_TRUE(text.startsWith("#!name=Module\n#!desc=\n\n[URL Rewrite]\n")) << text.toStdString();
    EXPECT_EQ(page.editing->edit(text), text + "added\n");

    save(page, text);
    EXPECT_EQ(closes, 1);
    test_support::processUntil([&] { return !stored().empty(); });
    // The stored name comes from the "#!name=Module" line of the saved text, not from the page
    // title "New module".
    EXPECT_EQ(stored()[0].name, "Module");
    EXPECT_TRUE(stored()[0].enabled);
    EXPECT_TRUE(presenter->alerts.empty());
}

TEST_F(ModuleEditorTest, ATooLargeAttachmentKeepsTheEditorOpen)
{
    // One byte over the limit, the smallest size that has to be refused.
    const page_hooks::TextPageRequest page = open(
        {std::nullopt,
         {},
         {{"user.json", QByteArray(providers::MitmModulesAction::kMaxResourceBytes + 1, 'a')}}});
    save(page, loaded(page));
    EXPECT_EQ(closes, 0);
    // Gathers banners and alerts alike, so the test does not depend on which of the two carries
    // the message.
    std::vector<std::string> told = presenter->bannerTexts();
    for (const presentation::AlertDialog& alert : presenter->alerts)
        told.push_back(alert.message);
    EXPECT_NE(std::ranges::find(told, "The file is larger than 16 MB"), told.end())
        << ::testing::PrintToString(told);
}

TEST_F(ModuleEditorTest, LeavingWithChangesAsksWhetherToSaveThem)
{
    const models::MitmModule module = storedModule(4, "#!name=Mine\n[URL Rewrite]\n");
    const page_hooks::TextPageRequest page = open({module, {}, {}});
    EXPECT_EQ(page.title, "Mine");
    EXPECT_EQ(loaded(page), "#!name=Mine\n[URL Rewrite]\n");
    const QString changed = "#!name=Mine\n[URL Rewrite]\n^http://a reject\n";
    // Returns whether the page may go at once. It always passes the changed text, so each call
    // finds unsaved changes.
    auto leave = [&] {
        return outcome(page.editing->leave(page.title, changed, [this] { ++closes; }))->get();
    };

    // The question is dismissed without an answer, so the page stays.
    presenter->alertAnswer = std::nullopt;
    EXPECT_FALSE(leave());
    // The changes are refused, so the page may go at once: the file keeps its old text and the
    // close callback is not used.
    presenter->alertAnswer = false;
    EXPECT_TRUE(leave());
    EXPECT_EQ(fileOf(module), "#!name=Mine\n[URL Rewrite]\n");
    EXPECT_EQ(closes, 0);

    // The changes are accepted, yet the result is false: the page stays for the save, which then
    // closes it through the callback.
    presenter->alertAnswer = true;
    EXPECT_FALSE(leave());
    test_support::processUntil([&] { return closes == 1; });
    EXPECT_EQ(fileOf(module), changed.toUtf8());
    EXPECT_EQ(presenter->alerts.back().message, "Save the changes?");
}

} // namespace
} // namespace features::mitm
