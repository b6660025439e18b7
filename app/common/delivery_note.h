#pragma once

#include <QLatin1String>
#include <QString>

#include <optional>

namespace common {

// An archive delivered into a folder the user chose is renamed there from the work folder where
// it was made. Where that folder is on another device, it is copied through a temporary file
// beside the target instead, and the work folder holds this note naming the target while the
// copy runs, so that the start after a kill can remove that temporary file too.
inline constexpr QLatin1String kDeliveryNoteName("delivery.target");

// Written durably before the copy starts; throws std::runtime_error when it cannot be.
void writeDeliveryNote(const QString& workDir, const QString& target);
// The absolute target a work folder's note names; none without a note, or for one that is too
// large or names no absolute path.
[[nodiscard]] std::optional<QString> readDeliveryNote(const QString& workDir);

} // namespace common
