#include "tests/support/core/standin_core_fixture.h"

#include "app/common/core_home.h"
#include "app/core/core_setup_calls.h"
#include "app/models/quelt_config/patch_quelt_config.h"
#include "standin/core/sealed_file.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace core {
namespace {

using namespace core_test;

// A profile as users write them: anchors, a merge key, a flow map and an emoji name.
const QByteArray kProfile = "mixed-port: 0\n"
                            "base: &base {type: ss, server: 127.0.0.1, cipher: aes-128-gcm}\n"
                            "proxies:\n"
                            "  - {<<: *base, name: \"🇯🇵 Tokyo\", port: 1}\n"
                            "  - {<<: *base, name: b, port: 2}\n"
                            "proxy-groups:\n"
                            "  - {name: G, type: select, proxies: [\"🇯🇵 Tokyo\", b, DIRECT]}\n"
                            "rules:\n"
                            "  - DOMAIN-SUFFIX,example.com,G\n"
                            "  - MATCH,G\n";

// Writes the same profile.yaml anew on each call. The file closes when the function returns, so
// its content is on disk before a caller passes the path to the core.
QString writeProfile(const QTemporaryDir& home)
{
    const QString path = home.filePath(QStringLiteral("profile.yaml"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kProfile);
    return path;
}

// Listening on port 0 makes the system choose an unused port. The probe is destroyed on return,
// which lets the core bind that number afterwards.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

TEST(CoreSetupCalls, ReadBuildAndApplyAProfileThroughTheCore)
{
    StandinCore core;
    const std::string path = writeProfile(core.home).toStdString();

    const models::ProfileBase base = resultOf(core.handler.profileBase(path));
    // The anchor under "base" is not counted as a proxy, so the two list entries give 2. Of the
    // two rules only the MATCH line is repeated in matchRules.
    EXPECT_EQ(base.proxies, 2);
    EXPECT_EQ(base.proxyGroups, 1);
    EXPECT_EQ(base.rules, 2);
    EXPECT_EQ(base.matchRules, std::vector<std::string>{"MATCH,G"});
    EXPECT_FALSE(base.digest.empty());

    const models::SetupBase setupBase{path, "mode: rule\n"};
    // The build's answer is not searched directly: readSpilledText first turns it into the text in
    // which the proxy name must appear.
    const QString built = QString::fromStdString(resultOf(core.handler.profileBuild(setupBase)));
    EXPECT_NE(resultOf(core.client.readSpilledText(built)).find("Tokyo"), std::string::npos);

    models::SetupParams params;
    params.base = setupBase;
    // "b" is the second entry of G, so finding it as the current choice shows that the selection
    // was applied and not merely the first entry taken.
    params.selectedMap.set("G", "b");
    resultOf(core.handler.configSetup(params));
    EXPECT_EQ(core.call(CoreMethod::ProxyList)["proxies"]["G"]["now"], "b");
}

TEST(CoreSetupCalls, DecryptingNeedsTheKeyTheFileWasSealedWith)
{
    StandinCore core;
    const QString path = core.home.filePath(QStringLiteral("sealed.yaml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(standin::sealFile(kProfile, "AGE-SECRET-KEY-1TEST"));
    // Closed before decrypting, so the core does not read a file whose end is still in a buffer.
    file.close();

    EXPECT_EQ(resultOf(core.handler.configDecrypt(path.toStdString(), "AGE-SECRET-KEY-1TEST")),
              kProfile.toStdString());
    // A different key and, below, a file that was never sealed both end in the same decrypt_failed
    // code.
    EXPECT_EQ(
        methodError(core.handler.configDecrypt(path.toStdString(), "AGE-SECRET-KEY-1OTHER")).code(),
        "decrypt_failed");
    EXPECT_EQ(methodError(core.handler.configDecrypt(writeProfile(core.home).toStdString(),
                                                     "AGE-SECRET-KEY-1TEST"))
                  .code(),
              "decrypt_failed");
}

TEST(CoreSetupCalls, AnUpdateReachesTheRunningProxy)
{
    StandinCore core;
    models::SetupParams params;
    params.base = models::SetupBase{writeProfile(core.home).toStdString(), ""};
    resultOf(core.handler.configSetup(params));
    resultOf(core.handler.listenerStart());

    models::PatchQueltConfig overlay;
    // The profile itself says mixed-port 0, so the port the socket connects to has to come from
    // this update.
    overlay.mixedPort = freePort();
    resultOf(core.handler.configUpdate(models::toUpdateParams(overlay, {"user:secret"}, {})));

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(overlay.mixedPort));
    ASSERT_TRUE(socket.waitForConnected(5000));
    // The request carries no Proxy-Authorization header. A 407 reply therefore proves two things
    // at once: the new port is open, and the user given in the update is already being enforced.
    socket.write("CONNECT 127.0.0.1:1 HTTP/1.1\r\nHost: 127.0.0.1:1\r\n\r\n");
    ASSERT_TRUE(socket.waitForReadyRead(5000));
    EXPECT_TRUE(socket.readAll().startsWith("HTTP/1.1 407"));
}

TEST(CoreSetupCalls, AnswersOfTheWrongShapeFailAsTheirCodes)
{
    struct Case {
        const char* name;
        const char* forcedResult;
        const char* code;
    };
    const Case cases[] = {
        {"a build answered with nothing", "profile.build=null", "empty_result"},
        {"a decrypt answered with a number", "config.decrypt=42", "invalid_response"},
        {"a base answered with a list", "profile.base=[1]", "invalid_response"},
        {"a base answered with nothing", "profile.base=null", "empty_result"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The forced answer is given when the core is created, so each row needs a core of its
        // own.
        StandinCore core({QStringLiteral("OMBREL_STANDIN_RESULT=") + row.forcedResult});
        const std::string path = writeProfile(core.home).toStdString();
        // Takes the text before the first "=", so "config.decrypt=42" gives "config.decrypt". That
        // name selects the call to make and must also appear in the error message.
        const std::string method =
            QString::fromLatin1(row.forcedResult).section(u'=', 0, 0).toStdString();
        const auto error =
            method == "profile.build"    ? methodError(core.handler.profileBuild({path, ""}))
            : method == "config.decrypt" ? methodError(core.handler.configDecrypt(path, "k"))
                                         : methodError(core.handler.profileBase(path));
        EXPECT_EQ(error.code(), row.code);
        EXPECT_NE(error.message().find(method), std::string::npos) << error.message();
    }
    // With no forced answer the core judges the path itself, and a missing file comes back as
    // config_rejected.
    StandinCore core;
    EXPECT_EQ(methodError(core.handler.profileBase("/nonexistent")).code(), "config_rejected");
}

TEST(CoreSetupCalls, InitialisationPlacesTheGeoFilesBeforeTellingTheCore)
{
    StandinCore core;
    QTemporaryDir assets;
    // The content is irrelevant here; the test checks only that files with these names arrive in
    // the home folder.
    for (const std::string_view name : common::kGeoDataFiles) {
        QFile file(assets.filePath(QString::fromUtf8(name.data(), qsizetype(name.size()))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("placeholder");
    }
    const QString home = core.home.filePath(QStringLiteral("data/home"));
    resultOf(initializeCore(core.handler, home, assets.path(), 19045));
    for (const std::string_view name : common::kGeoDataFiles)
        EXPECT_TRUE(
            QFile::exists(home + u'/' + QString::fromUtf8(name.data(), qsizetype(name.size()))));
    EXPECT_EQ(core.call(CoreMethod::CoreInitialized), true);

    // An assets folder without the geo files must fail with the home folder's own exception type,
    // not with an error from the core.
    QTemporaryDir empty;
    EXPECT_THROW(resultOf(initializeCore(core.handler, core.home.filePath(QStringLiteral("other")),
                                         empty.path(), 1)),
                 common::CoreHomeException);
}

} // namespace
} // namespace core
