#include "app/core/native/native_lib.h"
#include "tests/support/await_task.h"

#include <gtest/gtest.h>

namespace core {
namespace {

using test_support::errorOf;
using test_support::resultOf;

class CountingLibrary final : public NativeLibrary {
public:
    CountingLibrary(std::string hash, int& starts) : m_hash(std::move(hash)), m_starts(starts) {}
    [[nodiscard]] std::string contentHash() const override { return m_hash; }
    QCoro::Task<void> initialize() override
    {
        ++m_starts;
        co_return;
    }

private:
    std::string m_hash;
    int& m_starts;
};

std::string messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const NativeLibStateError& state) {
        return state.what();
    } catch (const std::exception& other) {
        return std::string("other: ") + other.what();
    }
}

TEST(NativeLib, RefusesUseBeforeInitAndASecondInit)
{
    int starts = 0;
    NativeLib lib(
        [&] { return std::make_unique<CountingLibrary>(nativeBindingsContentHash(), starts); });
    try {
        (void)lib.api();
        ADD_FAILURE() << "used before init";
    } catch (const NativeLibStateError& error) {
        EXPECT_STREQ(error.what(), "The native support library has not been initialised");
    }
    resultOf(lib.init());
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(lib.isInitialized());
    EXPECT_NO_THROW((void)lib.api().ropeFromText(QStringLiteral("x")));
    EXPECT_EQ(messageOf(errorOf(lib.init())), "The native support library is already initialised");
    EXPECT_EQ(starts, 1);
}

TEST(NativeLib, RefusesALibraryBuiltFromAnotherInterfaceOrMissing)
{
    int starts = 0;
    NativeLib mismatched(
        [&] { return std::make_unique<CountingLibrary>("0123456789abcdef", starts); });
    const std::string message = messageOf(errorOf(mismatched.init()));
    EXPECT_NE(message.find("0123456789abcdef"), std::string::npos) << message;
    EXPECT_NE(message.find(nativeBindingsContentHash()), std::string::npos) << message;
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(mismatched.isInitialized());

    NativeLib missing([]() -> std::unique_ptr<NativeLibrary> {
        throw std::runtime_error("native_api.dll not found");
    });
    EXPECT_EQ(messageOf(errorOf(missing.init())), "other: native_api.dll not found");
    EXPECT_FALSE(missing.isInitialized());
}

TEST(NativeLib, TheBuiltInLibraryMatchesTheBindings)
{
    EXPECT_EQ(loadBuiltInNativeLibrary()->contentHash(), nativeBindingsContentHash());
    EXPECT_EQ(nativeBindingsContentHash().size(), 16u);
}

} // namespace
} // namespace core
