/*
 * Checks that a token hashes to the same eight hex digits however its Bearer prefix and blanks are
 * written, and that a blank token gives anon.
 */
#include "app/xboard/util/user_id_hash.h"

#include <gtest/gtest.h>

using xbpanel::userIdHashOf;

TEST(UserIdHashTest, SchemeAndBlanksDoNotChangeTheOwner)
{
    const std::string bare = userIdHashOf("tok-123");
    EXPECT_EQ(bare.size(), 8u);
    EXPECT_EQ(bare.find_first_not_of("0123456789abcdef"), std::string::npos);
    for (const char* stored :
         {"Bearer tok-123", "bearer tok-123", "BEARER \t tok-123", "  tok-123", " Bearer  tok-123"})
        EXPECT_EQ(userIdHashOf(stored), bare) << stored;

    // Without a blank after it, Bearer is part of the token.
    for (const char* other : {"Bearertok-123", "tok-1234"})
        EXPECT_NE(userIdHashOf(other), bare) << other;
    for (const char* anonymous : {"", "   ", "Bearer  "})
        EXPECT_EQ(userIdHashOf(anonymous), "anon") << anonymous;
    EXPECT_EQ(userIdHashOf(std::nullopt), "anon");
}
