#pragma once

#include "app/xboard/models/xb_result.h"

#include <optional>
#include <string>
#include <vector>

namespace xbpanel {

// The two sheets that ask for an e-mail code and a password; they differ only in their texts.
enum class XbAccountForm { Registration, PasswordReset };

// What a sheet sends once its checks pass: the composed address, the trimmed code and the
// password exactly as typed (spaces are part of a password).
struct XbAccountEntry {
    std::string email;
    std::string code;
    std::string password;

    bool operator==(const XbAccountEntry&) const = default;
};

// Either the entry to send or the one message of the first check that failed.
struct XbAccountCheck {
    std::optional<XbAccountEntry> entry;
    std::string message;
};

inline constexpr int kMinimumPasswordLength = 8;

// The login sheet's only check: none when both fields are filled.
[[nodiscard]] std::optional<std::string> loginFormMessage(const std::string& email,
                                                          const std::string& password);

// The address first (against the panel's allowed suffixes), then a missing code or password,
// then a password shorter than 8 characters.
[[nodiscard]] XbAccountCheck checkAccountForm(XbAccountForm form, const std::string& emailText,
                                              const std::vector<std::string>& suffixes,
                                              const std::optional<std::string>& chosenSuffix,
                                              const std::string& code, const std::string& password);

// The address a code is sent to, or the message why not.
[[nodiscard]] XbAccountCheck checkCodeRequest(const std::string& emailText,
                                              const std::vector<std::string>& suffixes,
                                              const std::optional<std::string>& chosenSuffix);

// A code request the panel answered with "false" may still have mailed a code.
[[nodiscard]] XbDomainError unconfirmedCodeRequest();

// The send button stays counting down when the panel may have sent a code or asked to wait,
// so that the user does not ask again too early; any other failure frees it at once.
[[nodiscard]] bool codeFailureKeepsCooldown(const XbDomainError& error);

// The message a failed code request shows.
[[nodiscard]] std::string codeFailureMessage(const XbDomainError& error);

// The registration sheet's message after the panel answered, or none when the sheet closes:
// `loggedIn` tells whether the automatic login after a registration succeeded.
[[nodiscard]] std::optional<std::string> registrationOutcomeMessage(const XbResult<bool>& result,
                                                                    bool loggedIn);

// The reset sheet's message after the panel answered, or none when the sheet closes (and
// kPasswordResetNotice is shown instead).
[[nodiscard]] std::optional<std::string> passwordResetOutcomeMessage(const XbResult<bool>& result);
inline constexpr char kPasswordResetNotice[] = "密码已重置，请用新密码登录";

} // namespace xbpanel
