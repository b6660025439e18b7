#include "tests/support/core/standin_core_fixture.h"

#include "app/core/core_codes.h"
#include "app/core/rule_set_files.h"
#include "app/models/common/stored_item_paths.h"
#include "app/models/record/coded_failure.h"

#include <QCryptographicHash>

#include <httplib.h>

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace core {
namespace {

using namespace core_test;
using models::RuleProviderBehavior;
using models::RuleProviderFormat;

class RuleSetFiles : public ::testing::Test {
protected:
    [[nodiscard]] QString file(const std::string& relative) const
    {
        return core.home.filePath(QString::fromStdString(relative));
    }
    [[nodiscard]] QString dataFile() const { return file(models::providerDataPath(provider)); }
    [[nodiscard]] QString compiledFile() const
    {
        return file(models::compiledProviderPath(provider));
    }
    void write(const QString& path, const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    [[nodiscard]] static QByteArray read(const QString& path)
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    [[nodiscard]] QStringList rulesFolder() const
    {
        return QFileInfo(dataFile()).dir().entryList(QDir::Files | QDir::Hidden);
    }

    models::QueltProvider provider{3, "ads", "", std::nullopt, std::nullopt, 0};
    StandinCore core;
};

const QByteArray kDomains = "payload:\n  - '+.ads.example.com'\n  - 'tracker.example.net'\n";
const QByteArray kClassical = "DOMAIN-SUFFIX,ads.example.com\nIP-CIDR,198.51.100.0/24,no-resolve\n";

TEST_F(RuleSetFiles, CompilingDownloadsTheRuleSetAndTakesItsKind)
{
    httplib::Server server;
    server.Get("/cidr.txt", [](const httplib::Request&, httplib::Response& response) {
        // Without it the stop below waits for the core's idle keep-alive connection.
        response.set_header("Connection", "close");
        response.set_content("192.0.2.0/24\n2001:db8::/32\n", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    provider.url = "http://127.0.0.1:" + std::to_string(port) + "/cidr.txt";

    const auto compiled =
        resultOf(compileProvider(core.handler, core.home.path(), provider, Download::Yes));
    server.stop();
    serving.join();
    EXPECT_EQ(compiled.behavior, RuleProviderBehavior::Ipcidr);
    EXPECT_EQ(compiled.format, RuleProviderFormat::Text);
    EXPECT_EQ(read(dataFile()), "192.0.2.0/24\n2001:db8::/32\n");
    EXPECT_TRUE(QFile::exists(compiledFile()));
}

TEST_F(RuleSetFiles, CompilingAClassicalRuleSetDropsAnOldCompiledFile)
{
    write(dataFile(), kClassical);
    write(compiledFile(), "stale");
    const auto compiled =
        resultOf(compileProvider(core.handler, core.home.path(), provider, Download::No));
    EXPECT_EQ(compiled.behavior, RuleProviderBehavior::Classical);
    EXPECT_FALSE(compiled.isCompilable());
    EXPECT_FALSE(QFile::exists(compiledFile()));
}

TEST_F(RuleSetFiles, LoadingContentMovesItIntoPlaceWithItsCompiledForm)
{
    struct Case {
        const char* name;
        QByteArray content;
        RuleProviderBehavior behavior;
        RuleProviderFormat format;
        bool compiled;
    };
    const Case cases[] = {
        {"domains in YAML", kDomains, RuleProviderBehavior::Domain, RuleProviderFormat::Yaml, true},
        {"classical lines", kClassical, RuleProviderBehavior::Classical, RuleProviderFormat::Text,
         false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        write(compiledFile(), "left from before");
        const auto loaded =
            resultOf(loadProviderContent(core.handler, core.home.path(), provider, row.content));
        EXPECT_EQ(loaded.behavior, row.behavior);
        EXPECT_EQ(loaded.format, row.format);
        EXPECT_EQ(read(dataFile()), row.content);
        EXPECT_EQ(QFile::exists(compiledFile()), row.compiled);
        if (row.compiled) {
            EXPECT_NE(read(compiledFile()), "left from before");
        }
        QStringList expected{QFileInfo(dataFile()).fileName()};
        if (row.compiled)
            expected << QFileInfo(file(models::compiledSourceDigestPath(provider))).fileName()
                     << QFileInfo(compiledFile()).fileName();
        EXPECT_EQ(rulesFolder(), expected);
        EXPECT_FALSE(lacksCompiledFile(core.home.path(), loaded));
    }
}

TEST_F(RuleSetFiles, AStartCompilesAgainOnlyATextWithoutACompiledFileOfItsOwn)
{
    const QByteArray digestOfDomains =
        QCryptographicHash::hash(kDomains, QCryptographicHash::Sha256).toHex();
    struct Case {
        const char* name;
        std::optional<QByteArray> recordedDigest;
        bool compiledAgain;
    };
    // Every rule set has its text and a compiled file.
    const Case cases[] = {
        {"compiled from the text in place", digestOfDomains, false},
        {"compiled from another text", QByteArray(64, 'a'), true},
        {"compiled before digests were kept", std::nullopt, true},
    };
    std::vector<models::QueltProvider> providers;
    for (const Case& row : cases) {
        const models::QueltProvider each{
            std::int64_t(providers.size()) + 10, row.name, "", std::nullopt, std::nullopt, 0};
        write(file(models::providerDataPath(each)), kDomains);
        write(file(models::compiledProviderPath(each)), "compiled before");
        if (row.recordedDigest)
            write(file(models::compiledSourceDigestPath(each)), *row.recordedDigest);
        providers.push_back(each);
    }
    write(dataFile(), kDomains);
    providers.push_back(provider);

    const auto compiled = resultOf(compileMissing(core.handler, core.home.path(), providers));
    std::set<std::int64_t> compiledIds;
    for (const models::QueltProvider& each : compiled) {
        compiledIds.insert(each.id);
        EXPECT_EQ(each.format, RuleProviderFormat::Yaml);
        EXPECT_FALSE(lacksCompiledFile(core.home.path(), each)) << each.label;
    }
    EXPECT_TRUE(compiledIds.contains(provider.id)) << "the text without a compiled file";
    EXPECT_TRUE(QFile::exists(compiledFile()));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(compiledIds.contains(providers[i].id), cases[i].compiledAgain);
        EXPECT_EQ(read(file(models::compiledProviderPath(providers[i]))) == "compiled before",
                  !cases[i].compiledAgain);
    }
}

TEST(RuleSetFilesFailure, AFailedLoadKeepsTheOldRuleSetAndNoTemporaryFile)
{
    StandinCore core(
        {QStringLiteral("OMBREL_STANDIN_ERROR=ruleSet.compile=rule_set_error=broken")});
    const models::QueltProvider provider{3, "ads", "", std::nullopt, std::nullopt, 0};
    const QString data =
        core.home.filePath(QString::fromStdString(models::providerDataPath(provider)));
    QDir().mkpath(QFileInfo(data).path());
    QFile old(data);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    EXPECT_EQ(
        methodError(loadProviderContent(core.handler, core.home.path(), provider, kDomains)).code(),
        "rule_set_error");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    EXPECT_EQ(QFileInfo(data).dir().entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(data).fileName()});
}

TEST(RuleSetFilesFailure, AnUnknownKindIsRefused)
{
    StandinCore core({QStringLiteral(
        R"(OMBREL_STANDIN_RESULT=ruleSet.compile={"behavior":"weird","format":"text"})")});
    try {
        resultOf(ruleSetCompile(core.handler, "x"));
        ADD_FAILURE() << "accepted";
    } catch (const records::CodedFailure& error) {
        EXPECT_STREQ(error.what(), "No enum value with that name");
        EXPECT_EQ(error.code(), codes::kInvalidResponse.code);
    }
}

} // namespace
} // namespace core
