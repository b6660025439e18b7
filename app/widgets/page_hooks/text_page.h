#pragma once

#include "reactive/provider.h"

#include "toolkit/widgets/component.h"

#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace reactive {
class Container;
}

namespace page_hooks {

// How the text page colours a document.
enum class TextPageLanguage { Yaml, Ini, Json, JavaScript, Xml, Text };

// Closes the page when it is still open.
using CloseTextPage = std::function<void()>;

// How an editable text page loads, changes and saves its text. The page closes only when a save
// or the leave hook says so.
struct TextPageEditing {
    // The text to edit; none closes the page.
    std::function<QCoro::Task<std::optional<QString>>()> load;
    // Applied once to the loaded text, as a change the user sees and may undo.
    std::function<QString(const QString&)> edit;
    // Given the title as the user left it, which only an editable title changes.
    std::function<QCoro::Task<void>(QString title, QString text, CloseTextPage close)> save;
    // Asked when the user leaves with unsaved changes; true lets the page go.
    std::function<QCoro::Task<bool>(QString title, QString text, CloseTextPage close)> leave;
};

// A text shown whole in the program's editor page: read-only without editing.
struct TextPageRequest {
    QString title;
    QString text;
    TextPageLanguage language = TextPageLanguage::Text;
    std::optional<TextPageEditing> editing = {};
    // The user may rename what the text is saved as; only with editing.
    bool titleEditable = false;
};

// Builds the editor page for a request. The editor page lives above the screens that open it,
// so the program installs the builder; none leaves the screens without a full-text page.
using TextPageBuilder =
    std::function<toolkit::ComponentPtr(reactive::Container& container, TextPageRequest request)>;

inline const reactive::Provider<std::shared_ptr<const TextPageBuilder>> textPageProvider{
    [](reactive::Ref&) { return std::shared_ptr<const TextPageBuilder>(); },
    reactive::Lifetime::Kept};

} // namespace page_hooks
