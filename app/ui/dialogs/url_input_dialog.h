#pragma once

#include "lumiq_ui/controls/input_dialog.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace l10n {
class AppLocalizations;
}
namespace toolkit {
class BuildContext;
}

namespace ui {

// Whether a typed address is one the asking page can use.
using UrlAccepts = std::function<bool(const QString&)>;

// The kit's input dialog for one address of at most 2048 characters, checked while typing: an
// empty text is refused, then `accepts` decides, or without it the text must parse as a URI.
[[nodiscard]] lumiq::InputDialogOptions urlInputDialog(const l10n::AppLocalizations& words,
                                                       QString title, QString value = {},
                                                       UrlAccepts accepts = {});

// Shows urlInputDialog over the context's navigator: the entered text, or none when cancelled.
// The context is used only before the dialog opens.
QCoro::Task<std::optional<QString>> showUrlInput(toolkit::BuildContext& context, QString title,
                                                 QString value = {}, UrlAccepts accepts = {});

} // namespace ui
