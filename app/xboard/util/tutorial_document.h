#pragma once

#include "app/models/record/coded_exception.h"
#include "app/xboard/models/xboard_codes.h"

#include <QString>
#include <QUrl>

#include <stdexcept>

namespace xbpanel {

// The resource base of a tutorial is not an http(s) address without user information.
class TutorialBaseError final : public records::CodedException {
public:
    TutorialBaseError() : CodedException(kText, codes::kTutorialBaseInvalid, kText, std::nullopt) {}

private:
    static constexpr const char* kText = "resourceBase must be an HTTP(S) resource source";
};

// A stand-alone, locked-down document for the tutorial reader: scripts, frames, handlers and
// foreign schemes are gone, every address is absolute http(s), a content policy lets only the
// reader's own bridge script run, and the reader's palette follows the theme unless the
// tutorial brings its own styling.
[[nodiscard]] QString buildTutorialDocument(const QString& html, bool dark,
                                            const QUrl& resourceBase);

} // namespace xbpanel
