#pragma once

#include "lumiq_ui/theme/target_platform.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lumiq {

// A preferred locale as far as fonts care: its language, script and country codes.
struct FontLocale {
    QString language;
    QString script;
    QString country;

    // Reads a tag such as "zh-Hant-TW" or "ja_JP"; parts it cannot place are left out.
    [[nodiscard]] static FontLocale parse(QStringView tag);
    bool operator==(const FontLocale&) const = default;
};

// Which way of writing the Han characters the reader expects.
enum class HanVariant { Simplified, Traditional, Japanese, Korean };

[[nodiscard]] QString toString(HanVariant variant);

// The first locale that settles the variant wins; simplified when none does.
[[nodiscard]] HanVariant hanVariantOf(const std::vector<FontLocale>& locales);

// The fallback families for the kit theme: the platform's interface family when the user chose
// another family, the platform's own fallbacks, then its Han fonts for the locales' variant.
[[nodiscard]] QStringList cjkFontFallback(const std::optional<QString>& family,
                                          const std::vector<FontLocale>& locales,
                                          TargetPlatform platform = TargetPlatform::Windows);

} // namespace lumiq
