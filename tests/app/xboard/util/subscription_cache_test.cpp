/*
 * Drives the cache of one subscription per user against a real preferences file in a temporary
 * folder. A write takes the plan, a check that the session still lives, and the token whose hash
 * names the entry; what lands in the store is a masked copy. Writes and clears are asynchronous,
 * so some tests start them without waiting and then watch which finishes first. The order object
 * shared by two caches is what keeps calls for the same user in sequence.
 */
#include "app/xboard/util/subscription_cache.h"

#include "app/settings/preference_cache.h"
#include "app/xboard/util/user_id_hash.h"
#include "tests/support/await_task.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using test_support::resultOf;
using test_support::start;
using test_support::waitUntil;

// Members are built in declaration order and use the ones above them: folder, store, preferences,
// then the cache. Moving the cache up would hand it objects that don't exist yet.
class SubscriptionCacheTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    settings::PreferenceCache preferences{store, store.getAll().result()};
    // Shared, so that a second cache can join the same ordering.
    std::shared_ptr<SubscriptionWriteOrder> order = std::make_shared<SubscriptionWriteOrder>();
    SubscriptionCache cache{preferences, order};
    const std::string token = "user-token";
    const std::string owner = userIdHashOf(token);

    static XbDomainSubscription plan(std::string email, std::string uuid)
    {
        XbDomainSubscription subscription;
        subscription.email = std::move(email);
        subscription.uuid = std::move(uuid);
        subscription.planName = "Pro";
        return subscription;
    }

    // Empty when the owner has no entry, so it must be checked before it is dereferenced.
    std::optional<XbDomainSubscription> stored()
    {
        const auto text = cache.storedText(owner);
        if (!text)
            return std::nullopt;
        return XbDomainSubscription::fromJson(xboard::Json::parse(*text));
    }
};

TEST_F(SubscriptionCacheTest, StoresAMaskedCopyUnderTheTokensUser)
{
    struct Case {
        const char* name;
        std::string email;
        std::string uuid;
        std::string storedEmail;
        std::string storedUuid;
    };
    // Two characters of the local part are kept if it has them, and eight of the uuid: 1234567 has
    // seven and is hidden whole. The domain is the text between the first and second @, so a@b@c
    // gives b.
    const Case cases[] = {
        {"two-character local part", "ab@x.com", "1234567", "ab***@x.com", "***"},
        {"one-character local part", "a@x.com", "12345678-abcd", "***@x.com", "12345678***"},
        {"no at sign", "nobody", "", "***@***", "***"},
        {"two at signs", "a@b@c", "", "***@b", "***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resultOf(cache.write(
            plan(c.email, c.uuid), [] { return true; }, token));
        ASSERT_TRUE(stored());
        EXPECT_EQ(stored()->email, c.storedEmail);
        EXPECT_EQ(stored()->uuid, c.storedUuid);
        EXPECT_EQ(stored()->planName, "Pro");
    }
    EXPECT_EQ(owner.size(), 8u);
    EXPECT_EQ(userIdHashOf(std::nullopt), "anon");
    EXPECT_EQ(userIdHashOf(""), "anon");
    EXPECT_EQ(SubscriptionCache::keyFor("ab12cd34"), "xb_subscription_cache_v1_ab12cd34");
}

TEST_F(SubscriptionCacheTest, MaskingAMaskedCopyAgainKeepsItsShape)
{
    EXPECT_EQ(maskUuid(maskUuid("12345678-abcd")), "12345678***");
    EXPECT_EQ(maskEmail(maskEmail("ab@x.com")), "ab***@x.com");
    // The first mask gives ***@x.com. The second keeps two of those stars as if they were a name
    // and adds three, making five.
    EXPECT_EQ(maskEmail(maskEmail("a@x.com")), "*****@x.com");
}

TEST_F(SubscriptionCacheTest, ASessionEndingAroundTheStoreLeavesNoEntry)
{
    resultOf(cache.write(
        plan("ab@x.com", ""), [] { return false; }, token));
    EXPECT_FALSE(cache.storedText(owner));

    int checks = 0;
    // Yes to the first check and no to the second, like a session that ends while the entry is
    // being stored.
    resultOf(cache.write(
        plan("ab@x.com", ""), [&] { return ++checks == 1; }, token));
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(cache.storedText(owner));
}

TEST_F(SubscriptionCacheTest, ADetachedCacheTouchesNeitherThePreferencesNorItsSession)
{
    // Whether the store answers before or after the detach, nothing runs against the session
    // or the preferences once it happened.
    bool detached = false;
    int checksAfterDetach = 0;
    auto write = start(cache.write(
        plan("ab@x.com", ""),
        [&] {
            checksAfterDetach += detached ? 1 : 0;
            return true;
        },
        token));
    cache.detach();
    detached = true;
    ASSERT_TRUE(waitUntil([&] { return write->done; }));
    write->get();
    EXPECT_EQ(checksAfterDetach, 0);

    // The first write may or may not have landed before the detach, so the clear is compared with
    // what is there now.
    const bool storedBefore = cache.storedText(owner).has_value();
    resultOf(cache.clearOwner(owner));
    EXPECT_EQ(cache.storedText(owner).has_value(), storedBefore);
    // A new user, so that a leftover of the first write can't be mistaken for this one.
    const std::string later = "later-token";
    resultOf(cache.write(
        plan("cd@x.com", ""), [] { return true; }, later));
    EXPECT_FALSE(cache.storedText(userIdHashOf(later)));
}

TEST_F(SubscriptionCacheTest, AClearWaitsForTheWriteBeforeIt)
{
    bool clearedEarly = false;
    auto write = start(cache.write(
        plan("ab@x.com", ""), [] { return true; }, token));
    auto clear = start(cache.clearOwner(owner));
    // The clear must be queued while the write is still open, or no ordering would be tested.
    ASSERT_FALSE(write->done);
    ASSERT_TRUE(waitUntil([&] {
        // Latched while polling, because the final state no longer tells which of the two finished
        // first.
        clearedEarly = clearedEarly || (clear->done && !write->done);
        return write->done && clear->done;
    }));
    write->get();
    clear->get();
    EXPECT_FALSE(clearedEarly);
    EXPECT_FALSE(cache.storedText(owner));

    // The chain keeps nothing once it ran dry: a later write is not held up.
    resultOf(cache.write(
        plan("ab@x.com", ""), [] { return true; }, token));
    EXPECT_TRUE(cache.storedText(owner));
}

TEST_F(SubscriptionCacheTest, CachesSharingAnOrderKeepEachUsersCallOrder)
{
    SubscriptionCache other{preferences, order};
    auto write = start(cache.write(
        plan("ab@x.com", ""), [] { return true; }, token));
    auto clear = start(other.clearOwner(owner));
    ASSERT_TRUE(waitUntil([&] { return write->done && clear->done; }));
    write->get();
    clear->get();
    EXPECT_FALSE(cache.storedText(owner)) << "the clear ran before the write it follows";
}

} // namespace
} // namespace xbpanel
