#pragma once

#include "app/presentation/dialogs.h"

#include <functional>
#include <string>

namespace presentation {

// Puts text on a clipboard; actions take one so that tests can keep what was copied.
using ClipboardWriter = std::function<void(const std::string&)>;

// The system clipboard of the running GUI application.
void setClipboardText(const std::string& text);

// Copies text and shows the "Copied successfully" banner.
void copyTextWithNotice(const std::string& text, Dialogs& dialogs,
                        const ClipboardWriter& write = setClipboardText);

} // namespace presentation
