#pragma once

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// Connections' "HTTP requests" tabs: intercepted exchanges under the footer that earlier ones
// are not listed, and the list empty with capture off, with every request made before capture
// and with none yet.
[[nodiscard]] toolkit::ComponentPtr exchangesScene();
inline constexpr QSizeF kExchangesSceneSize{32 + 480 + 3 * 300 + 3 * 16, 32 + 720};
// Chooses each window's "HTTP requests" tab and lets the core's answers arrive.
void openTheExchangeLists(toolkit::HeadlessView& view);
// Lets the core's answers arrive.
void letTheExchangesLoad(toolkit::HeadlessView& view);

// Exchanges opened: the overview of a rewritten request with its matched rules, a request's
// headers and body, and responses as text, an image and binary data.
[[nodiscard]] toolkit::ComponentPtr exchangeDetailScene();
inline constexpr QSizeF kExchangeDetailWindowSize{400, 960};
inline constexpr QSizeF kExchangeDetailSceneSize{32 + 5 * 400 + 4 * 16, 32 + 960};
// Chooses the request tab in the second window and the response tab in the last three.
void openTheExchangeSides(toolkit::HeadlessView& view);

// The module editor over a new module with a rule added, and the question whether to run the
// scripts of a new module saved with one.
[[nodiscard]] toolkit::ComponentPtr moduleEditorScene();
inline constexpr QSizeF kModuleEditorWindowSize{480, 640};
inline constexpr QSizeF kModuleEditorSceneSize{32 + 2 * 480 + 16, 32 + 640};
// Opens both editors and saves the second.
void askTheModuleEditorsQuestions(toolkit::HeadlessView& view);

// The hex dump of a partly recorded body: 16 bytes to a row on a wide window, 8 on a narrow
// one, under the note that only its start was kept.
[[nodiscard]] toolkit::ComponentPtr hexDumpScene();
inline constexpr QSizeF kHexDumpSceneSize{32 + 640 + 24 + 360, 32 + 480};

} // namespace ui::gallery
