#pragma once

#include "toolkit/widgets/component.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace views::profiles {

// What the profile form hands the text editor page it opens on the profile's file.
struct ProfileFileEdit {
    QString title;
    // Where the editor starts: the bytes of this form's last edit, else the file at path.
    std::optional<QByteArray> startBytes;
    QString path;
    // Judges the edited bytes; true closes the editor, and the form then holds them.
    std::function<QCoro::Task<bool>(QByteArray)> accept;
};

// Builds the editor page for the profile's file; the screens above the views supply it.
using ProfileFileEditor = std::function<toolkit::ComponentPtr(ProfileFileEdit)>;

} // namespace views::profiles
