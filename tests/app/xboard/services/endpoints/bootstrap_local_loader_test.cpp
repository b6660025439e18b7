#include "app/xboard/services/endpoints/bootstrap_local_loader.h"

#include "app/common/installation.h"
#include "app/settings/preference_cache.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "tests/support/panel/sealed_envelopes.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using test::keyFilledWith;
using test::kUsablePayload;
using test::sealedEnvelope;

const AesKey kLocalKey = keyFilledWith(7);

TEST(BootstrapDecryptor, NamesEachFailure)
{
    const BootstrapDecryptor decryptor(kLocalKey);
    struct Case {
        const char* name;
        BootstrapEnvelope envelope;
        BootstrapDecryptFailure failure;
    };
    BootstrapEnvelope oldSchema = sealedEnvelope(kLocalKey, kUsablePayload);
    oldSchema.schemaVersion = 0;
    const Case cases[] = {
        {"schema below 1", oldSchema, BootstrapDecryptFailure::SchemaIncompatible},
        {"not base64", {1, "***"}, BootstrapDecryptFailure::MalformedCiphertext},
        {"27 bytes",
         {1, QByteArray(27, 'x').toBase64().toStdString()},
         BootstrapDecryptFailure::MalformedCiphertext},
        {"another key", sealedEnvelope(keyFilledWith(8), kUsablePayload),
         BootstrapDecryptFailure::DecryptError},
        {"subscription label",
         sealedEnvelope(kLocalKey, kUsablePayload, kSubscriptionEnvelopeLabel),
         BootstrapDecryptFailure::DecryptError},
        {"not JSON", sealedEnvelope(kLocalKey, "nope"), BootstrapDecryptFailure::PayloadParseError},
        {"not UTF-8", sealedEnvelope(kLocalKey, "{\"a\": \"\xff\"}"),
         BootstrapDecryptFailure::PayloadParseError},
        {"bad field", sealedEnvelope(kLocalKey, R"({"next_bootstrap_urls": 1})"),
         BootstrapDecryptFailure::PayloadParseError},
        {"no subscriptions", sealedEnvelope(kLocalKey, R"({"api_endpoints": ["https://a"]})"),
         BootstrapDecryptFailure::PayloadEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BootstrapDecryptResult result = decryptor.decrypt(c.envelope);
        EXPECT_FALSE(result.payload);
        EXPECT_EQ(result.failure, c.failure);
    }
    EXPECT_EQ(
        BootstrapDecryptor(std::nullopt).decrypt(sealedEnvelope(kLocalKey, kUsablePayload)).failure,
        BootstrapDecryptFailure::NoKey);
    const BootstrapDecryptResult opened =
        decryptor.decrypt(sealedEnvelope(kLocalKey, kUsablePayload));
    ASSERT_TRUE(opened.payload);
    EXPECT_EQ(opened.payload->apiUrls(), (std::vector<std::string>{"https://api.one"}));
}

class BootstrapLocalLoaderTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    settings::PreferenceCache preferences{store, store.getAll().result()};
    SentryBootstrap sentry{nullptr};
    common::Installation<SentryBootstrap> sentryInstalled{sentry};
    std::map<QString, QByteArray> assets;

    BootstrapLocalLoader loader(const AesKey& key = kLocalKey)
    {
        return {BootstrapDecryptor(key), preferences,
                [this](const QString& path) -> std::optional<QByteArray> {
                    const auto asset = assets.find(path);
                    return asset == assets.end() ? std::nullopt : std::optional(asset->second);
                },
                "ombrel"};
    }
    void packageFallback(const AesKey& key)
    {
        assets["flavors/ombrel/assets/fallback.bin"] =
            QByteArray::fromStdString(sealedEnvelope(key, kUsablePayload).toJson().dump());
    }
};

TEST_F(BootstrapLocalLoaderTest, CacheWinsOverTheFallbackAsset)
{
    packageFallback(kLocalKey);
    const BootstrapEnvelope cached = sealedEnvelope(
        kLocalKey,
        R"({"api_endpoints": ["https://cached"], "subscription_endpoints": ["https://s"]})");
    loader().saveCache(cached);
    EXPECT_EQ(preferences.getString(kBootstrapCacheKey), cached.toJson().dump());
    const auto payload = loader().load();
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->apiUrls(), (std::vector<std::string>{"https://cached"}));
    EXPECT_EQ(sentry.tag("bootstrap.envelope_source"), "cache");
}

TEST_F(BootstrapLocalLoaderTest, ACacheThatNoLongerOpensIsRemovedAndTheAssetUsedAtOnce)
{
    packageFallback(kLocalKey);
    loader().saveCache(sealedEnvelope(keyFilledWith(9), kUsablePayload));
    const auto payload = loader().load();
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->apiUrls(), (std::vector<std::string>{"https://api.one"}));
    EXPECT_FALSE(preferences.containsKey(kBootstrapCacheKey));
    EXPECT_EQ(sentry.tag("bootstrap.envelope_source"), "fallback_asset");
}

TEST_F(BootstrapLocalLoaderTest, NothingUsableGivesNone)
{
    (void)preferences.setString(kBootstrapCacheKey, "{not json");
    packageFallback(keyFilledWith(3));
    EXPECT_FALSE(loader().load());
    EXPECT_FALSE(preferences.containsKey(kBootstrapCacheKey));
    EXPECT_EQ(sentry.tag("bootstrap.envelope_source"), "none");
}

TEST_F(BootstrapLocalLoaderTest, NextUrlsKeepOnlyHttps)
{
    loader().saveNextBootstrapUrls({" https://a/config.json ", "http://b/config.json", ""});
    EXPECT_EQ(preferences.getString(kNextBootstrapUrlsKey), R"(["https://a/config.json"])");
    (void)preferences.setString(kNextBootstrapUrlsKey,
                                R"(["http://plain", 5, "https://kept", "ftp://x"])");
    EXPECT_EQ(loader().readNextBootstrapUrls(), (std::vector<std::string>{"https://kept"}));
    (void)preferences.setString(kNextBootstrapUrlsKey, R"({"a": 1})");
    EXPECT_TRUE(loader().readNextBootstrapUrls().empty());
    loader().saveNextBootstrapUrls({"http://only-plain"});
    EXPECT_FALSE(preferences.containsKey(kNextBootstrapUrlsKey));
}

TEST_F(BootstrapLocalLoaderTest, TheSealingToolWritesAFallbackAssetThatOpens)
{
    QProcess seal;
    seal.start(PELAXON_BOOTSTRAP_SEAL,
               {"bootstrap",
                QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(kLocalKey.data()),
                                               qsizetype(kLocalKey.size()))
                                        .toBase64())});
    seal.write(QByteArray::fromStdString(kUsablePayload));
    seal.closeWriteChannel();
    ASSERT_TRUE(seal.waitForFinished(30000));
    ASSERT_EQ(seal.exitCode(), 0) << seal.readAllStandardError().toStdString();
    assets["flavors/ombrel/assets/fallback.bin"] = seal.readAllStandardOutput();
    const auto payload = loader().load();
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->subscriptionUrls(), (std::vector<std::string>{"https://sub.one"}));
}

TEST(BootstrapUrls, StoredComeFirstWithoutRepeats)
{
    EXPECT_EQ(mergeBootstrapUrls({" https://s ", "", "https://b"}, {"https://b", "https://c "}),
              (std::vector<std::string>{"https://s", "https://b", "https://c"}));
}

} // namespace
} // namespace xbpanel
