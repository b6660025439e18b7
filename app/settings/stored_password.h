#pragma once

#include "app/models/settings/password_form.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The one at-rest form of the passwords in the settings document (WebDAV backup, proxy
// authentication): "v1." + URL-safe Base64 of a fresh 16-byte nonce + "." + URL-safe Base64
// of the UTF-8 bytes XOR nonce XOR a fixed table. This keeps passwords out of plain sight in
// the settings file and in backups; it is not encryption: anyone with the program can undo
// it.
namespace settings {

using PasswordScrambleTable = std::array<std::uint8_t, 16>;

// The table of every installation; values stored with another table do not read back.
inline constexpr PasswordScrambleTable kPasswordScrambleTable{
    0x5a, 0x13, 0xc7, 0x8e, 0x21, 0xf4, 0x6b, 0x39, 0xd0, 0x74, 0x0f, 0xa2, 0x95, 0x4e, 0xe8, 0x37};

// "" for the empty password; a new nonce on every call, so equal passwords store differently.
[[nodiscard]] std::string encodeStoredPassword(std::string_view password);

// The password of a stored value. A text without the three-part "v1" shape is a plain
// password written by an older version and reads as itself. A "v1" value that does not
// decode (a nonce that is not 16 bytes, bad Base64, no data, bytes that are not UTF-8) is
// damaged or a plain password that merely looks like the stored form: it also reads as
// itself, with one warning, so that no password is silently lost.
[[nodiscard]] std::string decodeStoredPassword(std::string_view stored);

// The two above, as the settings records take them.
[[nodiscard]] models::PasswordForm storedPasswordForm();

} // namespace settings
