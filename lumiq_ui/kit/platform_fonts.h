#pragma once

#include "lumiq_ui/theme/target_platform.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lumiq {

// The family a platform draws its interface in, and the families it falls back to (none where
// the platform's own font system decides).
struct PlatformFonts {
    QString family;
    std::optional<QStringList> fallback;
};

enum class TextRole { Body, Display };

[[nodiscard]] PlatformFonts platformFonts(TargetPlatform platform, TextRole role = TextRole::Body);

} // namespace lumiq
