#pragma once

#include "app/models/common/icon_set_document.h"

#include <QByteArray>

#include <string>

namespace l10n {
class AppLocalizations;
}

namespace presentation {

// Replaces the file's content with the text (UTF-8), creating missing parent folders. The file
// is replaced atomically, so a failed write keeps the old content. Throws std::runtime_error.
void writeTextFile(const std::string& path, const std::string& text);

// The bytes as text; throws common::MessageException with the "nonTextProviderFile" text when they
// are not UTF-8.
[[nodiscard]] std::string decodeProviderText(const QByteArray& bytes,
                                             const l10n::AppLocalizations& words);

// The icon set in the text; throws common::MessageException with the "invalidIconSet" text when it
// is not one.
[[nodiscard]] models::IconSetDocument parseIconSetText(const std::string& text,
                                                       const l10n::AppLocalizations& words);

} // namespace presentation
