/*
 * Runs the logs page inside the fixture of the requests page: lines are put into logsProvider,
 * time is moved by hand, and the shown rows are read back as text. Export goes through a real
 * Picker whose dialogs are replaced by SavingDialogs, so a test picks the target or cancels and
 * then looks at the file, the alerts and the temporary directory. One test takes its line from a
 * real connection through the core instead of adding it.
 */
#include "app/views/logs/logs_view.h"

#include "app/presentation/picker.h"
#include "app/providers/screen_actions.h"
#include "tests/app/views/connection/requests_page_fixture.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QUrl>

namespace views::logs {
namespace {

using namespace std::chrono_literals;

// Saves to `target` unless told to cancel, and remembers the names it was offered.
class SavingDialogs final : public presentation::FileDialogs {
public:
    QCoro::Task<std::optional<std::string>> pickFile(std::string) override
    {
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<std::string>> pickImage() override { co_return std::nullopt; }
    QCoro::Task<std::optional<std::string>> saveFile(std::string fileName, QByteArray,
                                                     std::string) override
    {
        // Noted before the cancel check, so exportLogs() can wait for the offer in both cases.
        offered.push_back(fileName);
        if (cancel)
            co_return std::nullopt;
        // Nothing is written here: the bytes are ignored and only the place is answered, so the
        // saving is left to the caller.
        co_return target;
    }

    bool cancel = false;
    // The export test sets this to a file URL, not to a bare path.
    std::string target;
    std::vector<std::string> offered;
};

// The logs page on the real state container; lines go into the log holder as the core
// manager puts them there.
class LogsViewTest : public connection_test::RequestsPage {
protected:
    LogsViewTest() : RequestsPage(0)
    {
        // The members are built before the constructor's body runs, so the address is that of a
        // finished picker.
        container.notifier(providers::screenActionsProvider)->setState({.picker = &picker});
    }

    void showLogs() { showPage(std::make_shared<LogsView>(container)); }
    // The time is fixed, which lets the export test compare the saved text character by character.
    void add(const std::string& payload, models::LogLevel level = models::LogLevel::Info)
    {
        container.notifier(providers::logsProvider)
            ->add(models::Log{level, payload, "2026-12-20 09:30:00"});
    }
    void addNumbered(int from, int to)
    {
        for (int index = from; index <= to; ++index)
            add("line " + std::to_string(index));
    }
    // Empty when the text is not shown. Comparing two results therefore also catches a row that
    // has left the view, not just one that has moved.
    [[nodiscard]] std::optional<double> top(const QString& text)
    {
        const auto found = find(text);
        return found ? std::optional<double>(found->bounds.top()) : std::nullopt;
    }
    void search(const QString& text)
    {
        // Calls the search handler of the page directly, without typing, then gives the page time
        // to show the result.
        pageFrame().searchState->onSearch(text);
        step(400ms);
    }
    // Presses the export button and waits for the save to be offered and, unless cancelled,
    // for the success dialog.
    void exportLogs()
    {
        // Counted before the press, so the waits below look for a new entry and not for one left
        // by an earlier export.
        const std::size_t offered = fileDialogs->offered.size();
        const std::size_t alerts = presenter->alerts.size();
        // Relies on export being the first action of the page; another one put ahead of it would
        // be pressed instead.
        pageFrame().actions.front().onPressed->operator()();
        waitFor([&] { return fileDialogs->offered.size() > offered; });
        // A cancelled save shows no dialog, so waiting for one would be in vain.
        if (!fileDialogs->cancel)
            waitFor([&] { return presenter->alerts.size() > alerts; });
        step(100ms);
    }
    [[nodiscard]] bool scratchLeft()
    {
        // Counts plain files only; an empty subdirectory does not matter.
        return !QDir(paths.tempDirPath()).entryList(QDir::Files).isEmpty();
    }

    // Must stay ahead of `picker`, which copies this pointer while it is built.
    std::shared_ptr<SavingDialogs> fileDialogs = std::make_shared<SavingDialogs>();
    presentation::Picker picker{
        {fileDialogs, [this] { return dir.filePath("downloads").toStdString(); }, "ombrel", {}},
        *words};
};

TEST_F(LogsViewTest, OpensAtTheNewestLineFollowsItAndHoldsTheRowsInViewWhileScrolledAway)
{
    addNumbered(0, 39);
    showLogs();
    EXPECT_TRUE(shows("Logs"));
    EXPECT_TRUE(shows("line 39")) << "the page opens at the newest line";
    EXPECT_FALSE(shows("line 0"));

    addNumbered(40, 60);
    // One millisecond short of the 300 ms pause; the step after it goes past the limit.
    view.advance(299ms);
    EXPECT_FALSE(shows("line 60")) << "lines come in at most once per 300 ms";
    step(100ms);
    ASSERT_TRUE(top("line 60")) << "the newest line shows at the top";
    // A smaller top means higher up: newer lines stand above older ones.
    EXPECT_LT(*top("line 60"), *top("line 59"));

    // Into older lines: the rows in view stay while a thousand lines arrive.
    view.wheel({640, 400}, {0, -120});
    step(1s);
    std::optional<double> held;
    QString heldText;
    // Which rows are in view depends on their height, so the newest visible one is looked up and
    // its place remembered.
    for (int index = 60; index >= 0 && !held; --index) {
        heldText = QString("line %1").arg(index);
        held = top(heldText);
    }
    ASSERT_TRUE(held);
    addNumbered(61, 1060);
    step(1s);
    // A thousand lines came in above this row. If the view kept its scroll offset over the live
    // list, they would push the row down.
    EXPECT_EQ(top(heldText), held) << "the rows in view do not move";
    EXPECT_FALSE(shows("line 1060"));

    // Back at the top, the page shows the current lines and follows them again.
    for (int notch = 0; notch < 400 && !shows("line 1060"); ++notch) {
        view.wheel({640, 400}, {0, 120 * 20});
        step(50ms);
    }
    step(1s);
    EXPECT_TRUE(shows("line 1060"));
    add("line after");
    step(400ms);
    EXPECT_TRUE(shows("line after")) << "following again";
}

TEST_F(LogsViewTest, TwoWordsFindLinesHoldingBothAndALevelTapFilters)
{
    add("alpha beta");
    add("beta gamma", models::LogLevel::Warning);
    add("BETA then Alpha", models::LogLevel::Error);
    add("same line");
    add("same line");
    showLogs();
    EXPECT_EQ(stripTexts(), (QStringList{"info", "warning", "error"}))
        << "chips for the levels present, in level order";
    EXPECT_EQ(textsIn(QRectF(0, 124, size.width(), size.height() - 124)).count("same line"), 2)
        << "two equal lines are two rows";

    // Case and order do not matter: "BETA then Alpha" matches too, while "beta gamma" lacks one of
    // the words.
    search("alpha BETA");
    EXPECT_TRUE(shows("alpha beta"));
    EXPECT_TRUE(shows("BETA then Alpha"));
    EXPECT_FALSE(shows("beta gamma"));
    // Clears the search, so the checks below see the effect of the level filter alone.
    search("");

    // The level label of the warning line adds the warning filter.
    const QRectF rows(0, 124, size.width(), size.height() - 124);
    // The chip strip also reads "warning", so the tap is kept to the area below y = 124, where the
    // rows are.
    tapText("warning", rows);
    EXPECT_TRUE(shows("beta gamma"));
    EXPECT_FALSE(shows("alpha beta"));
    EXPECT_FALSE(shows("same line"));
}

TEST_F(LogsViewTest, TagsAndCoreRoutingLinesReadInTheirParts)
{
    add("[Sniffer] skipped a short packet");
    add("[TCP] 127.0.0.1:52345(chrome.exe) --> video.example.com:443 match "
        "DomainKeyword(video) using Proxy[Tokyo 01]");
    add("[TCP] dial Proxy (match Match) 127.0.0.1:5000 --> 203.0.113.5:443 error: timeout",
        models::LogLevel::Warning);
    showLogs();
    EXPECT_TRUE(shows("skipped a short packet"));
    EXPECT_TRUE(shows("Sniffer")) << "the tag below the text";

    const auto route = findStarting("video.example.com:443");
    ASSERT_TRUE(route);
    // The destination leads, then the rule and the proxy, and last the network, the source address
    // and the process name.
    EXPECT_EQ(route->text, "video.example.com:443\nDomainKeyword(video) → Proxy[Tokyo 01]\n"
                           "TCP  ·  127.0.0.1:52345  ·  chrome.exe");
    const auto failed = findStarting("203.0.113.5:443");
    ASSERT_TRUE(failed);
    // A failed dial puts its error right under the destination. This line names no process, so its
    // last part ends with the source address.
    EXPECT_EQ(failed->text, "203.0.113.5:443\ntimeout\nMatch → Proxy\nTCP  ·  127.0.0.1:5000");
}

TEST_F(LogsViewTest, AConnectionThroughTheCoresProxyReadsAsItsRoutingLine)
{
    const quint16 mixedPort = serveThroughCore();
    // No line is added by hand in this test: they have to come from the core, which is asked to
    // send them here.
    standin.call(core::CoreMethod::LogStart);
    QTcpServer origin;
    // Port 0 lets the system choose a free port, so the target can only be put together after
    // listening.
    ASSERT_TRUE(origin.listen(QHostAddress::LocalHost, 0));
    const QString target = QStringLiteral("127.0.0.1:%1").arg(origin.serverPort());
    showLogs();

    // The client is kept because its local port is the source address the row must show.
    const auto client = tunnel(mixedPort, target.toLatin1());
    waitFor([&] { return findStarting(target).has_value(); });
    EXPECT_EQ(
        findStarting(target)->text,
        target + QStringLiteral("\nMatch → DIRECT\nTCP  ·  127.0.0.1:%1").arg(client->localPort()));
}

TEST_F(LogsViewTest, ExportsEveryHeldLineAndACancelledSaveLeavesNothing)
{
    add("first");
    add("second", models::LogLevel::Error);
    add("third");
    showLogs();
    // Leaves a single row on the page, so a full file shows that export takes the held lines and
    // not the visible ones.
    search("second");

    fileDialogs->target = QUrl::fromLocalFile(dir.filePath("saved.log")).toString().toStdString();
    exportLogs();
    EXPECT_EQ(fileDialogs->offered.back(),
              "Ombrel_" + QDate::currentDate().toString(Qt::ISODate).toStdString() + ".log");
    QFile saved(dir.filePath("saved.log"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "2026-12-20 09:30:00 [info] first\n"
                               "2026-12-20 09:30:00 [error] second\n"
                               "2026-12-20 09:30:00 [info] third")
        << "the lines as written, and the search does not narrow the export";
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].title, "Tip");
    EXPECT_EQ(presenter->alerts[0].message, "Export successful");
    EXPECT_FALSE(scratchLeft());

    fileDialogs->cancel = true;
    exportLogs();
    // Still the one alert from the first export.
    EXPECT_EQ(presenter->alerts.size(), 1u) << "a cancelled save tells nothing";
    EXPECT_FALSE(scratchLeft()) << "and leaves no scratch file";
}

TEST_F(LogsViewTest, WithNothingArrivingThePageIsIdle)
{
    showLogs();
    EXPECT_TRUE(shows("No Logs yet"));
    // Long enough for start-up work to end; after that no timer or animation may keep the page
    // busy.
    step(2s);
    EXPECT_TRUE(view.isIdle());
    add("late");
    // Longer than the 300 ms pause, so a line that reaches an idle page must be in view by now.
    step(400ms);
    EXPECT_TRUE(shows("late"));
    step(2s);
    EXPECT_TRUE(view.isIdle());
}

} // namespace
} // namespace views::logs
