/*
 * Makes the function that turns a text request into an editor page. A plain request gives a
 * read-only page on the given text. One with editing goes through setEditing, which adds a loader
 * and the save and leave handlers. Both handlers read the edited text and pass it on with the
 * title and a closer, so it is the request's own callbacks that decide when the page closes.
 */
#include "app/pages/editor/text_page_builder.h"

#include "app/pages/editor/editor_page.h"
#include "app/providers/native_lib_provider.h"

#include "reactive/container.h"

#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"

namespace editor_page {

namespace {

// Text leaves the switch and shares the plain-text return with values outside the enumeration.
Language languageOf(page_hooks::TextPageLanguage language)
{
    switch (language) {
    case page_hooks::TextPageLanguage::Yaml:
        return Language::Yaml;
    case page_hooks::TextPageLanguage::Ini:
        return Language::Ini;
    case page_hooks::TextPageLanguage::Json:
        return Language::Json;
    case page_hooks::TextPageLanguage::JavaScript:
        return Language::JavaScript;
    case page_hooks::TextPageLanguage::Xml:
        return Language::Xml;
    case page_hooks::TextPageLanguage::Text:
        break;
    }
    return Language::Text;
}

// Resolves the route now, while the context is valid, and returns a function that may be called
// much later. It holds the route weakly and does nothing once the route is gone or inactive, or
// when the context had no modal route to begin with.
page_hooks::CloseTextPage closerOf(toolkit::BuildContext& context)
{
    toolkit::ModalRoute* route = toolkit::ModalRoute::of(context);
    std::weak_ptr<toolkit::Route> page;
    if (route)
        page = route->shared_from_this();
    return [page] {
        const std::shared_ptr<toolkit::Route> shown = page.lock();
        auto* modal = dynamic_cast<toolkit::ModalRoute*>(shown.get());
        if (!modal || !modal->isActive() || !modal->navigator())
            return;
        // Only the current route may be popped; a covered page is removed without touching what
        // lies above it.
        if (modal->isCurrent())
            modal->navigator()->pop();
        else
            modal->navigator()->removeRoute(*modal);
    };
}

// Changes options that are already filled in: it has to run after the builder has set readOnly to
// true, or the page would end up read-only.
void setEditing(EditorPageOptions& options, core::NativeLib* library,
                page_hooks::TextPageEditing editing)
{
    options.readOnly = false;
    options.loader = [library,
                      load = editing.load]() -> QCoro::Task<std::optional<EditorDocument>> {
        auto loading = load();
        const std::optional<QString> text = co_await std::move(loading);
        // No text from the load, or no native library, ends in no document. The load runs in
        // either case, since the library is checked only afterwards.
        if (!text || !library)
            co_return std::nullopt;
        auto creating = createEditorDocument(*library, *text);
        co_return co_await std::move(creating);
    };
    options.edit = editing.edit;
    options.onSave =
        [save = editing.save](
            toolkit::BuildContext& context, QString title,
            std::shared_ptr<const EditorContent> content) -> std::optional<QCoro::Task<void>> {
        // The coroutine is a lambda without captures that gets all it needs as parameters.
        // Parameters live in the coroutine's frame, while captures would live in this temporary
        // closure, which is gone once the return statement ends and long before the reading and
        // saving are done. The closer is made here for the same reason: the context is used before
        // the first wait.
        return [](decltype(save) saving, QString title, page_hooks::CloseTextPage close,
                  std::shared_ptr<const EditorContent> edited) -> QCoro::Task<void> {
            auto reading = edited->readText();
            QString text = co_await std::move(reading);
            auto saved = saving(std::move(title), std::move(text), std::move(close));
            co_await std::move(saved);
        }(save, std::move(title), closerOf(context), std::move(content));
    };
    options.onPop =
        [leave = editing.leave](toolkit::BuildContext& context, QString title,
                                std::shared_ptr<const EditorContent> content) -> QCoro::Task<bool> {
        // Built like the save for the same lifetime reason. The callback's answer is passed on
        // unchanged as the answer to the leave.
        return [](decltype(leave) leaving, QString title, page_hooks::CloseTextPage close,
                  std::shared_ptr<const EditorContent> edited) -> QCoro::Task<bool> {
            auto reading = edited->readText();
            QString text = co_await std::move(reading);
            auto asked = leaving(std::move(title), std::move(text), std::move(close));
            co_return co_await std::move(asked);
        }(leave, std::move(title), closerOf(context), std::move(content));
    };
}

} // namespace

std::shared_ptr<const page_hooks::TextPageBuilder> textPageBuilder()
{
    return std::make_shared<const page_hooks::TextPageBuilder>(
        [](reactive::Container& container,
           page_hooks::TextPageRequest request) -> toolkit::ComponentPtr {
            EditorPageOptions options;
            options.title = std::move(request.title);
            options.content = std::move(request.text);
            options.language = languageOf(request.language);
            options.readOnly = true;
            // Needs both: a request without editing has a fixed title even when titleEditable is
            // set. Read before the editing part is moved out below.
            options.titleEditable = request.editing && request.titleEditable;
            if (request.editing)
                setEditing(options, container.read(providers::nativeLibProvider),
                           std::move(*request.editing));
            return std::make_shared<EditorPage>(container, std::move(options));
        });
}

} // namespace editor_page
