/*
 * Checks how TokenManager stores a token, numbers sessions by revision and announces changes, and
 * which paths AuthInterceptor treats as public. Changes to the token are conditional: the caller
 * passes the revision it last saw, and a stale one is refused without an exception. The fixture
 * restarts the shared revision counter before a test, which is why literal revisions such as 0 and
 * 1 can be used. Memory storage serves the ordinary cases and FailingStorage the ones where
 * writing or deleting breaks.
 */
#include "tests/support/panel/await_task.h"
#include "xboard_sdk/core/auth/auth_interceptor.h"
#include "xboard_sdk/core/auth/memory_token_storage.h"
#include "xboard_sdk/core/auth/token_manager.h"

#include <gtest/gtest.h>

namespace xboard {
namespace {

using testing::resultOf;

// Reads succeed and both changes throw, so a test can start from a stored token and then watch
// what the manager does when it cannot save or delete it.
class FailingStorage final : public TokenStorage {
public:
    QCoro::Task<void> init() override { co_return; }
    // A copy: QCoro's return_value moves from any non-const lvalue it is given, a member too.
    QCoro::Task<std::optional<std::string>> readToken() override
    {
        co_return std::optional<std::string>(stored);
    }
    QCoro::Task<void> writeToken(std::string) override
    {
        throw std::runtime_error("disk full");
        // Never reached, but its presence makes the function a coroutine: the exception is then
        // kept in the task and appears when it is awaited, not at the call itself.
        co_return;
    }
    QCoro::Task<void> deleteToken() override
    {
        throw std::runtime_error("disk gone");
        // Needed for the same reason as in writeToken.
        co_return;
    }
    std::optional<std::string> stored;
};

class TokenManagerTest : public ::testing::Test {
protected:
    // The counter belongs to the class and not to one manager, so without the reset the revisions
    // expected here would depend on which tests ran before.
    void SetUp() override { TokenManager::resetRevisionCounter(); }
};

TEST_F(TokenManagerTest, StoresTheTokenWithoutOneBearerPrefix)
{
    struct Case {
        const char* given;
        const char* stored;
    };
    // Exactly one "Bearer " with its single space is removed, and case counts: "Bearer  abc" keeps
    // its second space and becomes " abc", while "bearer abc" stays whole.
    const Case cases[] = {
        {"Bearer abc", "abc"}, {"Bearer  abc", " abc"}, {"bearer abc", "bearer abc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        auto storage = std::make_shared<MemoryTokenStorage>();
        TokenManager tokens(storage);
        // Takes the revision from the manager instead of writing 0, so a row does not depend on
        // where the previous one left the numbering.
        ASSERT_TRUE(resultOf(tokens.setTokenIfCurrent(c.given, tokens.snapshot().revision)));
        EXPECT_EQ(resultOf(storage->readToken()), c.stored);
        EXPECT_EQ(resultOf(tokens.getToken()), c.stored);
        // Reads hand out copies: the next request still carries the token.
        EXPECT_EQ(resultOf(tokens.getToken()), c.stored);
        EXPECT_EQ(resultOf(storage->readToken()), c.stored);
        EXPECT_EQ(resultOf(tokens.credentials()).token, c.stored);
    }
}

TEST_F(TokenManagerTest, NumbersSessionsAndAnnouncesEachChange)
{
    TokenManager tokens(std::make_shared<MemoryTokenStorage>());
    std::vector<AuthSessionChange> changes;
    QObject::connect(&tokens, &TokenManager::sessionChanged,
                     [&](const AuthSessionChange& change) { changes.push_back(change); });
    const auto signedIn = resultOf(tokens.setTokenIfCurrent("abc", 0));
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(*signedIn, (AuthSessionSnapshot{1, AuthState::Authenticated}));
    // Revision 0 was replaced by 1 in the sign-in above, so this late caller is refused and "abc"
    // stays.
    EXPECT_FALSE(resultOf(tokens.setTokenIfCurrent("other", 0)));
    EXPECT_TRUE(resultOf(tokens.clearTokenIfCurrent(1)));
    EXPECT_FALSE(resultOf(tokens.clearTokenIfCurrent(1)));
    // An empty token is accepted and moves the revision from 2 to 3, but the state stays
    // Unauthenticated; the change is still announced with the reason SignedIn.
    EXPECT_EQ(resultOf(tokens.setTokenIfCurrent("", 2))->state, AuthState::Unauthenticated);
    // The steps 0 to 1, 1 to 2 and 2 to 3 are announced; the two refused calls add nothing.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[1].reason, AuthSessionChangeReason::SignedOut);
    EXPECT_EQ(changes[2], (AuthSessionChange{{2, AuthState::Unauthenticated},
                                             {3, AuthState::Unauthenticated},
                                             AuthSessionChangeReason::SignedIn}));
    EXPECT_EQ(toText(AuthSessionChangeReason::SignedIn), "AuthSessionChangeReason.signedIn");
}

TEST_F(TokenManagerTest, AStoredTokenStartsAuthenticatedWithoutAChange)
{
    auto storage = std::make_shared<MemoryTokenStorage>();
    // Written straight to the storage before the manager exists, as if left by an earlier run.
    resultOf(storage->writeToken("kept"));
    TokenManager tokens(storage);
    // Waits until the stored token has been read; the snapshot below is taken without waiting for
    // anything.
    resultOf(tokens.getToken());
    EXPECT_EQ(tokens.snapshot(), (AuthSessionSnapshot{1, AuthState::Authenticated}));
}

TEST_F(TokenManagerTest, ExpiresASessionOnlyOnceAndOnlyItsOwn)
{
    TokenManager tokens(std::make_shared<MemoryTokenStorage>());
    const long long revision = resultOf(tokens.setTokenIfCurrent("abc", 0))->revision;
    // A revision that is not the current one leaves the session alone, so a late 401 cannot end a
    // newer sign-in.
    EXPECT_FALSE(resultOf(tokens.expireSession(revision + 1)));
    EXPECT_TRUE(resultOf(tokens.expireSession(revision)));
    EXPECT_FALSE(resultOf(tokens.expireSession(revision)));
    EXPECT_EQ(resultOf(tokens.getToken()), std::nullopt);
}

TEST_F(TokenManagerTest, StorageFailuresFailWritesButStillSignOut)
{
    auto storage = std::make_shared<FailingStorage>();
    storage->stored = "kept";
    TokenManager tokens(storage);
    resultOf(tokens.getToken());
    EXPECT_THROW(resultOf(tokens.setTokenIfCurrent("new", 1)), std::runtime_error);
    // The failed write must not advance the session: the manager stays at revision 1, which the
    // next call relies on.
    EXPECT_EQ(tokens.snapshot().revision, 1);
    EXPECT_THROW(resultOf(tokens.clearTokenIfCurrent(1)), std::runtime_error);
    // Signing out takes effect in memory although the deletion threw. The storage still holds
    // "kept", yet the manager no longer hands it out.
    EXPECT_EQ(tokens.state(), AuthState::Unauthenticated);
    EXPECT_EQ(resultOf(tokens.getToken()), std::nullopt);
}

TEST(AuthInterceptor, TellsPublicPathsByWholeSegments)
{
    EXPECT_TRUE(AuthInterceptor::isPublicPath("/api/v1/guest/comm/config"));
    EXPECT_TRUE(AuthInterceptor::isPublicPath("/api/v1/guest/comm/config?x=1"));
    EXPECT_TRUE(AuthInterceptor::isPublicPath("/api/v1/guest/comm/config/more"));
    // A mere text prefix is not enough: "configx" is another segment, whereas "?x=1" and "/more"
    // follow a complete "config".
    EXPECT_FALSE(AuthInterceptor::isPublicPath("/api/v1/guest/comm/configx"));
    EXPECT_FALSE(AuthInterceptor::isPublicPath("/api/v1/user/info"));
}

} // namespace
} // namespace xboard
