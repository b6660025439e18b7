/*
 * Checks the error codes of the listed libraries as one set: no code appears twice, each has an
 * owner, and a code has a sentence for the user exactly when its audience is Shown. The tests walk
 * kRegistries, put a code into a PlantedFailure and compare what localizedErrorText returns with
 * the marker texts planted there. Codes relayed from another process are tested on their own,
 * since their owner matters too.
 */
#include "app/common/common_codes.h"
#include "app/common/network/network_codes.h"
#include "app/core/core_codes.h"
#include "app/core/core_method_exception.h"
#include "app/database/sql/database_codes.h"
#include "app/features/form/form_codes.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/models/models_codes.h"
#include "app/models/record/coded_exception.h"
#include "app/models/record/record_codes.h"
#include "app/plugins/plugins_codes.h"
#include "app/presentation/error_text.h"
#include "app/presentation/presentation_codes.h"
#include "app/profile_build/profile_build_codes.h"
#include "app/providers/providers_codes.h"
#include "app/xboard/models/xboard_codes.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>

namespace {

using records::CodeEntry;

// Only a view of the pointers in a library's kAll list; the name serves the failure messages.
struct Registry {
    const char* library;
    std::span<const CodeEntry* const> entries;
};

// The first two tests see only what is listed here, so the list of a new library has to be added
// to be covered.
const Registry kRegistries[] = {
    {"records", records::codes::kAll},
    {"models", models::codes::kAll},
    {"plugins", plugins::codes::kAll},
    {"form", features::form::codes::kAll},
    {"common", common::codes::kAll},
    {"network", network::codes::kAll},
    {"database", database::codes::kAll},
    {"core", core::codes::kAll},
    {"presentation", presentation::codes::kAll},
    {"profile_build", profile_build::codes::kAll},
    {"providers", providers::codes::kAll},
    {"xboard", xbpanel::codes::kAll},
};

// A failure of any type with the given code, whose raw text differs from its message.
class PlantedFailure final : public records::CodedException {
public:
    // For a code known from the registries. If the raw text comes back from the error texts, no
    // sentence was found for the code.
    explicit PlantedFailure(const records::CodeEntry& code)
        : CodedException("raw text of the failure", code, "the failure's message", std::nullopt)
    {}
    // For a code that came from a peer and so is no registry entry.
    explicit PlantedFailure(records::RelayedCode code)
        : CodedException("raw text of the failure", std::move(code), "the failure's message",
                         std::nullopt)
    {}
};

TEST(ErrorCodeRegistry, NoCodeIsListedTwiceAcrossTheLibraries)
{
    std::map<std::string, std::string> seen;
    for (const Registry& registry : kRegistries) {
        for (const CodeEntry* entry : registry.entries) {
            // emplace leaves an existing entry alone. For a repeated code added is false and
            // found->second still names the library that listed it first.
            const auto [found, added] = seen.emplace(std::string(entry->code), registry.library);
            EXPECT_TRUE(added) << entry->code << " is listed by " << found->second << " and "
                               << registry.library;
            EXPECT_FALSE(entry->owner.empty()) << entry->code;
        }
    }
}

// The error texts are asked about a failure that carries nothing but the code, so a shown code
// passes only if the texts pick its sentence by the code itself.
TEST(ErrorCodeRegistry, EveryShownCodeHasASentenceAndNoInternalCodeDoes)
{
    const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    for (const Registry& registry : kRegistries) {
        for (const CodeEntry* entry : registry.entries) {
            SCOPED_TRACE(std::string(registry.library) + " " + std::string(entry->code));
            const std::string text = presentation::localizedErrorText(
                std::make_exception_ptr(PlantedFailure(*entry)), *messages);
            EXPECT_FALSE(text.empty());
            // Checks both directions at once: a Shown code that falls back to the raw text fails,
            // and so does an internal code that gets any other text.
            EXPECT_EQ(text != "raw text of the failure",
                      entry->audience == records::Audience::Shown)
                << text;
        }
    }
}

TEST(ErrorCodeRegistry, ACodeRelayedByAPeerPicksOnlyItsOwnersSentence)
{
    const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // The expected text tells which way was taken. A core code with a sentence of its own gets
    // that sentence, one without it falls back to the failure's message, and a code of the helper
    // ends at the raw text.
    const struct {
        const char* name;
        records::RelayedCode code;
        std::string expected;
    } cases[] = {
        // The database's "busy" would read as a failed database.
        {"the core's busy", core::codes::fromCore("busy"), "the failure's message"},
        {"the core's own rule set code", core::codes::fromCore("rule_set_empty"),
         messages->ruleSetEmptyTip()},
        {"a code of the helper", core::codes::fromHelper("sessionMismatch"),
         "raw text of the failure"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(presentation::localizedErrorText(
                      std::make_exception_ptr(PlantedFailure(row.code)), *messages),
                  row.expected);
    }
}

} // namespace
