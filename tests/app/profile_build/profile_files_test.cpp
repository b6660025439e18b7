/*
 * Profile files are saved and updated in a temporary folder, with lambdas playing the content
 * check and the download. A save hands the check a temporary file beside the target, and the
 * target receives whatever that file holds once the check returns no error. An update gets its
 * body and headers from the downloader, unpacks the body, takes label and usage figures from the
 * headers, and renames clashing proxies before the check sees the file. When either path fails,
 * the target must stay as it was. The last tests call the decompression and unique label helpers
 * directly.
 */
#include "app/common/content_disposition.h"
#include "app/common/inflate_if_compressed.h"
#include "app/common/message_exception.h"
#include "app/common/profile_label.h"
#include "app/common/subscription_headers.h"
#include "app/common/temporary_file_name.h"
#include "app/models/record/yaml_reader.h"
#include "app/profile_build/profile_files.h"
#include "tests/support/await_task.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/zlib_packed.h"

namespace {

namespace profile_files = profile_build::profile_files;
using models::Profile;
using profile_build::SubscriptionResponse;
using test_support::errorOf;
using test_support::resultOf;

// A file that cannot be opened reads as "<missing>", so a comparison can tell it from an empty
// file.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The window bits choose the wrapper: 15 + 16 gives a gzip header, plain 15 gives a zlib one.
QByteArray gzip(const QByteArray& bytes, int window)
{
    return QByteArray::fromStdString(test_support::zlibPacked(bytes.toStdString(), window));
}

// The returned check keeps the bare pointer, so the vector must outlive every call to it. With
// null, paths are not recorded.
profile_build::ProfileFileCheck accepting(std::vector<QString>* seen = nullptr)
{
    return [seen](QString path, std::string) -> QCoro::Task<std::optional<std::string>> {
        if (seen)
            seen->push_back(path);
        co_return std::nullopt;
    };
}

// Body and headers are captured by value and may be temporaries; the string behind requested must
// live until the download has run.
profile_build::SubscriptionDownloader serving(QByteArray body, common::HeaderPairs headers,
                                              std::string* requested = nullptr)
{
    return [=](std::string url) -> QCoro::Task<SubscriptionResponse> {
        if (requested)
            *requested = url;
        co_return SubscriptionResponse{body, headers};
    };
}

// The profiles subfolder is not created here, so the first save or update of a test has to make
// it.
class ProfileFilesTest : public testing::Test {
protected:
    QTemporaryDir m_dir;
    QString target() const { return m_dir.filePath("profiles/42.yaml"); }
    QStringList leftovers() const
    {
        // QDir::Files alone skips hidden entries, and a forgotten temporary file with a hidden
        // name would go unnoticed.
        return QDir(m_dir.filePath("profiles")).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(ProfileFilesTest, SavesWhatTheCheckLeavesBesideTheProfileFile)
{
    const auto rewriting = [](QString path,
                              std::string key) -> QCoro::Task<std::optional<std::string>> {
        // The check overwrites the file it is given, as one that decrypts in place would. The
        // QFile is destroyed when the coroutine body ends, which flushes the text before the save
        // continues.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("decrypted with ") + key.c_str());
        co_return std::nullopt;
    };
    Profile profile = Profile::create(42, "A");
    profile.ageSecretKey = "K";
    const Profile saved =
        resultOf(profile_files::saveFile(profile, "encrypted", rewriting, target()));
    EXPECT_EQ(readAll(target()), "decrypted with K");
    EXPECT_TRUE(saved.lastUpdateDate.has_value());
    EXPECT_EQ(leftovers(), QStringList{"42.yaml"});

    // The second save records the path given to the check: a temporary name starting with 42.yaml,
    // in the target's own folder. Staying in that folder lets the file be renamed over the target
    // without crossing file systems.
    std::vector<QString> seen;
    (void)resultOf(profile_files::saveFile(profile, "second", accepting(&seen), target()));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(QFileInfo(seen[0]).absolutePath(), QFileInfo(target()).absolutePath());
    EXPECT_TRUE(QFileInfo(seen[0]).fileName().startsWith("42.yaml"));
    EXPECT_TRUE(common::isTemporaryFileName(QFileInfo(seen[0]).fileName()));
    EXPECT_EQ(readAll(target()), "second");
}

TEST_F(ProfileFilesTest, RefusedContentLeavesTheProfileFileByteForByte)
{
    const Profile profile = Profile::create(42, "A");
    // The length is explicit because the text holds a NUL: 3 + 2 + 1 + 7 = 13 bytes. Without it
    // the array would end after "old\r\n".
    const QByteArray old("old\r\n\0content", 13);
    (void)resultOf(profile_files::saveFile(profile, old, accepting(), target()));
    const auto refusing = [](QString, std::string) -> QCoro::Task<std::optional<std::string>> {
        co_return "not a configuration";
    };
    const auto error = errorOf(profile_files::saveFile(profile, "new", refusing, target()));
    try {
        // An exception of another type passes this handler and fails the test.
        std::rethrow_exception(error);
    } catch (const common::MessageException& refusal) {
        EXPECT_STREQ(refusal.what(), "not a configuration");
    }
    EXPECT_EQ(readAll(target()), old);
    EXPECT_EQ(leftovers(), QStringList{"42.yaml"});
}

TEST_F(ProfileFilesTest, UpdateTakesLabelAndFiguresFromTheResponse)
{
    struct Case {
        const char* name;
        std::string label;
        common::HeaderPairs headers;
        std::string expectedLabel;
        models::SubscriptionInfo expectedInfo;
    };
    // Expected figures are in the order upload, download, total, expire. In the joined row,
    // "upload=1; total=9" followed by "upload=5" gives {5, 0, 9, 0}: the later upload wins, total
    // survives from the first header, and the figures named nowhere are 0. Header names match in
    // either case. A label of one space counts as no label, so the first row takes the file name,
    // whose percent-coded UTF-8 bytes decode to U+673A U+573A.
    const Case cases[] = {
        {"file name for an unlabelled profile",
         " ",
         {{"Content-Disposition", "attachment; filename*=UTF-8''%E6%9C%BA%E5%9C%BA.yaml"},
          {"subscription-userinfo", "upload=1; download=2; total=3; expire=4"}},
         "\u673A\u573A.yaml",
         {1, 2, 3, 4}},
        {"host without a file name", "", {}, "example.com", {0, 0, 0, 0}},
        {"repeated figures joined, later wins",
         "A",
         {{"subscription-userinfo", "upload=1; total=9"}, {"Subscription-Userinfo", "upload=5"}},
         "A",
         {5, 0, 9, 0}},
        {"figures the HTTP layer joined",
         "A",
         {{"subscription-userinfo", "upload=1; total=9, upload=6"}},
         "A",
         {6, 0, 9, 0}},
        {"malformed disposition ignored for a labelled profile",
         "A",
         {{"content-disposition", "attachment; filename*=UTF-8''%ZZ"}},
         "A",
         {0, 0, 0, 0}},
        {"repeated disposition ignored for a labelled profile",
         "A",
         {{"content-disposition", "attachment; filename=a"},
          {"content-disposition", "attachment; filename=b"}},
         "A",
         {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile profile = Profile::create(42, c.label, "https://example.com/sub?token=1");
        // Old figures of 7 would show up in the result if an update kept them; a response without
        // the header must give zeros.
        profile.subscriptionInfo = models::SubscriptionInfo{7, 7, 7, 7};
        std::string requested;
        const Profile updated = resultOf(profile_files::updateFromUrl(
            profile, serving("proxies: []", c.headers, &requested), accepting(), target()));
        EXPECT_EQ(requested, "https://example.com/sub?token=1");
        EXPECT_EQ(updated.label, c.expectedLabel);
        EXPECT_EQ(updated.subscriptionInfo, c.expectedInfo);
        EXPECT_EQ(readAll(target()), "proxies: []");
    }
}

TEST_F(ProfileFilesTest, UnlabelledUpdateFailsOnAnUnreadableDisposition)
{
    // These are the headers a labelled profile ignores. Without a label the file name is needed,
    // so the same values become an error.
    const common::HeaderPairs cases[] = {
        {{"content-disposition", "attachment; filename*=UTF-8''%ZZ"}},
        {{"content-disposition", "attachment; filename=a"},
         {"content-disposition", "attachment; filename=b"}},
    };
    for (const auto& headers : cases) {
        const Profile profile = Profile::create(42, "", "https://example.com/sub");
        const auto error = errorOf(
            profile_files::updateFromUrl(profile, serving("x", headers), accepting(), target()));
        try {
            std::rethrow_exception(error);
        } catch (const common::MalformedHeaderValue& failure) {
            EXPECT_NE(std::string(failure.what()).find("content-disposition"), std::string::npos);
        }
        // No file was saved beforehand, so its absence shows that the failure came before anything
        // reached the target.
        EXPECT_FALSE(QFile::exists(target()));
    }
}

TEST_F(ProfileFilesTest, UpdateUnpacksCompressedBodies)
{
    const QByteArray body = "mixed-port: 7890\n";
    // 31 window bits produce a gzip body and 15 a zlib body; both must be recognised from their
    // bytes, as no header announces them.
    for (const int window : {15 + 16, 15}) {
        SCOPED_TRACE(window);
        (void)resultOf(profile_files::updateFromUrl(Profile::create(42, "A", "https://e.com"),
                                                    serving(gzip(body, window), {}), accepting(),
                                                    target()));
        EXPECT_EQ(readAll(target()), body);
    }
}

// A body the check accepts may still be no configuration: a server list in a JSON document
// of its own parses as YAML and the core takes it for an empty configuration.
TEST_F(ProfileFilesTest, AnUpdateThatHoldsNoConfigurationFailsAndKeepsThePreviousFile)
{
    struct Case {
        const char* name;
        QByteArray body;
        bool stored;
    };
    // A list, an empty body or a map without known settings is turned down although the check
    // accepts it. An empty proxies list or a lone port setting is enough to be stored. Text that
    // does not parse is also stored here, because judging it is left to the check, which accepts
    // everything in this test.
    const Case cases[] = {
        {"server list", R"({"version":1,"servers":[{"server":"a.example","server_port":8388}]})",
         false},
        {"list", "- a\n- b\n", false},
        {"empty", "", false},
        {"settings only", "mixed-port: 7890\n", true},
        {"no proxies yet", "proxies: []\n", true},
        {"unreadable, left to the core", "a: [", true},
    };
    for (const Case& c : cases) {
        // Each row begins with a newly saved previous file, so the outcome does not depend on what
        // the row before it stored.
        SCOPED_TRACE(c.name);
        (void)resultOf(profile_files::saveFile(Profile::create(42, "A"), "proxies: [previous]",
                                               accepting(), target()));
        auto updating = profile_files::updateFromUrl(Profile::create(42, "A", "https://e.com"),
                                                     serving(c.body, {}), accepting(), target());
        if (c.stored) {
            (void)resultOf(std::move(updating));
            // The stored bytes equal the body, so an update that needs no renaming does not
            // reformat the text.
            EXPECT_EQ(readAll(target()), c.body);
            continue;
        }
        // The task can only be moved, and each branch consumes it once.
        const std::exception_ptr error = errorOf(std::move(updating));
        try {
            std::rethrow_exception(error);
        } catch (const records::CodedException& failure) {
            EXPECT_EQ(failure.code(), "no_proxy_found");
        }
        EXPECT_EQ(readAll(target()), "proxies: [previous]");
        EXPECT_EQ(leftovers(), QStringList{"42.yaml"});
    }
}

// A proxy called DIRECT would clash with the core's built-in policy of that name. It becomes
// DIRECT-01, and the group's member list must follow, or the group would point at the policy
// instead of the proxy.
TEST_F(ProfileFilesTest, AnUpdateRenamesAProxyNamedAsTheCoresPolicyBeforeTheCheck)
{
    std::string checked;
    const auto reading = [&checked](QString path,
                                    std::string) -> QCoro::Task<std::optional<std::string>> {
        // The text is captured while the check runs, which shows that the renaming is already done
        // by then.
        checked = readAll(path).toStdString();
        co_return std::nullopt;
    };
    (void)resultOf(profile_files::updateFromUrl(
        Profile::create(42, "A", "https://e.com"),
        serving("proxies: [{name: DIRECT}]\nproxy-groups: [{name: G, proxies: [DIRECT]}]\n", {}),
        reading, target()));
    // Parsed values are compared, since rewritten YAML need not keep the layout of the input.
    EXPECT_EQ(records::readYaml(checked),
              records::Json({{"proxies", {{{"name", "DIRECT-01"}}}},
                             {"proxy-groups", {{{"name", "G"}, {"proxies", {"DIRECT-01"}}}}}}));
    EXPECT_EQ(readAll(target()).toStdString(), checked);
}

TEST(InflateIfCompressed, LeavesOtherAndBrokenDataAsItIs)
{
    const QByteArray packed = gzip("hello", 15 + 16);
    EXPECT_EQ(common::inflateIfCompressed(packed), "hello");
    // A gzip stream ends in an 8-byte trailer, so cutting 6 bytes leaves the compressed data whole
    // but the stream unfinished. The input comes back unchanged, not as partly unpacked text.
    EXPECT_EQ(common::inflateIfCompressed(packed.left(packed.size() - 6)),
              packed.left(packed.size() - 6));
    EXPECT_EQ(common::inflateIfCompressed("\x1F\x8B\x08"), "\x1F\x8B\x08");
    EXPECT_EQ(common::inflateIfCompressed("plain text"), "plain text");
    // 0x7801 = 31 × 991, so these two bytes pass as a zlib header. The data after them does not
    // inflate, and the input is returned as it was.
    EXPECT_EQ(common::inflateIfCompressed("x\x01garbage"), "x\x01garbage");
    // 0x789C = 31 × 996 is the usual zlib header; 0x7800 is no multiple of 31.
    const QByteArray zlib = gzip("hello", 15);
    ASSERT_EQ(zlib.left(2), QByteArray("\x78\x9C", 2));
    EXPECT_EQ(common::inflateIfCompressed(zlib), "hello");
    // The compressed data after the header is still valid, so the failed header test alone keeps
    // this input packed.
    const QByteArray notZlib = QByteArray("\x78\x00", 2) + zlib.mid(2);
    EXPECT_EQ(common::inflateIfCompressed(notZlib), notZlib);
    EXPECT_EQ(common::inflateIfCompressed("\x1F"), "\x1F");
}

TEST(WithUniqueLabel, CountsAgainstOtherProfilesOnly)
{
    const std::vector<Profile> list = {Profile::create(1, "A"), Profile::create(2, "A(1)"),
                                       Profile::create(3, "B(7)")};
    // A and A(1) are taken, so counting goes on to A(2).
    EXPECT_EQ(common::withUniqueLabel(list, Profile::create(9, "A")).label, "A(2)");
    // An existing counter is raised, giving B(8) and not B(7)(1).
    EXPECT_EQ(common::withUniqueLabel(list, Profile::create(9, "B(7)")).label, "B(8)");
    // The profile with id 1 already owns this label and does not compete with itself.
    EXPECT_EQ(common::withUniqueLabel(list, Profile::create(1, "A")).label, "A");
    // Labels are cut to 64 characters, here from 70.
    EXPECT_EQ(common::withUniqueLabel(list, Profile::create(9, std::string(70, 'x'))).label,
              std::string(64, 'x'));
    // A blank label falls back to the host of the URL, and without a URL to the profile's id.
    EXPECT_EQ(common::withUniqueLabel(list, Profile::create(9, " ", "https://h.example/x")).label,
              "h.example");
    EXPECT_EQ(common::withUniqueLabel(list, Profile::create(9, " ")).label, "9");
}

} // namespace
