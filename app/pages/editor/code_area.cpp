/*
 * Builds the editor page's text area and keeps its long-lived parts between rebuilds. build()
 * turns the component's options, the theme and two watched settings into fresh editor options,
 * while the state object owns the styler, completion hook, focus node and scroll positions those
 * options point to. A listener on the find controller updates m_findActive, which decides whether
 * the find panel is placed above the text. That listener is attached in initState, moved in
 * didUpdateComponent when the controller changes, and removed in dispose.
 */
#include "app/pages/editor/code_area.h"

#include "app/features/editor/code_editor_completion.h"
#include "app/features/editor/completion_source_for.h"
#include "app/l10n/app_localizations.h"
#include "app/pages/editor/editor_context_menu.h"
#include "app/pages/editor/highlight_themes.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"
#include "app/ui/screen_state.h"
#include "app/widgets/code_editor/code_editor.h"
#include "app/widgets/code_editor/code_editor_controller.h"
#include "app/widgets/code_editor/code_scroll_bridge.h"
#include "app/widgets/code_editor/find_controller.h"
#include "app/widgets/code_editor/find_panel.h"
#include "app/widgets/code_editor/highlighted_line_styler.h"

#include "lumiq_ui/inputs/text_loupe.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/scroll/floating_scrollbar.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/container.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_controller.h"

#include <algorithm>
#include <utility>

namespace editor_page {

// Standard leaves the switch and shares the final return with any value outside the enumeration,
// so the result is 14, 16 or 18. Leaving out a default label lets compilers warn when a new size
// has no case.
double editorFontPointSize(models::EditorFontSize size)
{
    switch (size) {
    case models::EditorFontSize::Standard:
        break;
    case models::EditorFontSize::Large:
        return 16;
    case models::EditorFontSize::ExtraLarge:
        return 18;
    }
    return 14;
}

QString codeScrollLabel(std::int64_t topLine, std::int64_t lineCount)
{
    // std::clamp needs a lower bound no greater than the upper one, hence the inner max: with no
    // lines the label is "1 / 0". topLine counts from 0, so 119 in 3400 lines gives "120 / 3400",
    // and 5000 is held to "3400 / 3400".
    const std::int64_t shown =
        std::clamp<std::int64_t>(topLine + 1, 1, std::max<std::int64_t>(1, lineCount));
    return QStringLiteral("%1 / %2").arg(shown).arg(lineCount);
}

namespace {

class CodeAreaState final : public ui::ScreenState<CodeArea> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const CodeAreaOptions& options = component().options();
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        const toolkit::Color text(scheme.onSurface);
        // The styles depend on brightness, root text colour and language, and are remade only when
        // one of these changes. A language change arrives here as an emptied m_themeDark, since an
        // empty optional never equals a bool. The styler was constructed with the old styles, so
        // it is dropped along with them.
        if (m_themeDark != scheme.isDark() || m_rootText != text) {
            m_themeDark = scheme.isDark();
            m_rootText = text;
            m_styles = highlightTheme(scheme.isDark(), options.language, text);
            m_styler.reset();
        }
        // The old styler must go before m_stylerFor is reassigned, because that pointer may be the
        // last owner of the controller whose document the styler still listens to.
        if (!m_styler || m_stylerFor != options.controller) {
            m_styler.reset();
            m_stylerFor = options.controller;
            m_styler = std::make_unique<widgets::HighlightedLineStyler>(
                m_stylerFor->document(), highlightingOf(options.language), m_styles);
        }

        const auto [fontSize, lineWrap] =
            watch(providers::appSettingProvider.select([](const models::AppSettingProps& props) {
                return std::pair(props.editorFontSize, props.editorLineWrap);
            }));
        const toolkit::TextStyle& footnote =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        toolkit::TextStyle code;
        code.fontFamily = QString::fromLatin1(kEditorFontFamily);
        // Glyphs missing from the editor font are looked up in this order: Twemoji, the footnote
        // style's family, then that style's own fallbacks.
        QStringList fallback{QStringLiteral("Twemoji")};
        if (footnote.fontFamily)
            fallback << *footnote.fontFamily;
        if (footnote.fontFamilyFallback)
            fallback << *footnote.fontFamilyFallback;
        code.fontFamilyFallback = fallback;
        code.fontSize = editorFontPointSize(fontSize);
        code.color = text;
        toolkit::TextStyle gutter;
        gutter.fontFamily = footnote.fontFamily;
        gutter.fontFamilyFallback = footnote.fontFamilyFallback;
        gutter.fontSize = 12.0;
        gutter.color = toolkit::Color(scheme.onSurfaceVariant);

        widgets::CodeEditorOptions editor;
        // The editor borrows plain pointers here. The focus node, loupe and scroll position are
        // members of this state, so they carry over from one build to the next although the
        // options are assembled anew.
        editor.controller = options.controller.get();
        editor.focusNode = &m_editorFocus;
        editor.autofocus = true;
        editor.style = code;
        editor.gutterStyle = gutter;
        editor.styler = m_styler.get();
        editor.readOnly = options.readOnly;
        editor.wordWrap = lineWrap;
        editor.caretColor = toolkit::Color(scheme.primary);
        editor.selectionColor = toolkit::Color(scheme.selectionTint());
        // A read-only editor does not even ask for completion, so no source is created for text
        // that cannot be edited.
        editor.completion = options.readOnly ? nullptr : completion(code);
        editor.magnifier = &m_loupe;
        editor.scroll = &m_codeScroll;
        editor.writeClipboard = options.writeClipboard;
        code_editor::FindController* find = options.find;
        const bool readOnly = options.readOnly;
        // Copies are captured instead of the options reference, which belongs to a component that
        // an update may replace. In a read-only editor a request to replace is passed on as
        // open(false).
        editor.onFindRequested = [find, readOnly](bool replace) {
            find->open(replace && !readOnly);
        };
        editor.onClipboardFailed = [this] { showClipboardWriteFailed(); };
        editor.contextMenuBuilder = [this](const widgets::CodeContextMenuRequest& request) {
            showContextMenu(request);
        };

        const double barExtent = lumiq::FloatingBarScope::maybeHeightOf(context).value_or(0.0);
        // Only one inset applies at a time. While the find panel shows, it is given the bar's
        // height itself and the text keeps a gap of 8; otherwise the text starts below the whole
        // bar, or at 0 when there is none.
        const double top = m_findActive ? kCodeAreaFindTopInset : barExtent;
        const double bottom = lumiq::BottomInsetScope::insetOf(context);
        toolkit::ComponentPtr area = std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{0, top, kCodeAreaRightInset, bottom},
            std::make_shared<widgets::CodeScrollBridge>(
                m_codeScroll, m_scroll, std::make_shared<widgets::CodeEditor>(std::move(editor))));
        lumiq::FloatingScrollbarOptions bar;
        bar.controller = &m_scroll;
        // The value passed in is ignored: the line comes from the current scroll offset, taken as
        // 0 while no view is attached. The options are read on each call, so the line count
        // follows a replaced controller.
        bar.labelBuilder = [this](double) -> std::optional<QString> {
            return codeScrollLabel(
                m_codeScroll.lineAt(m_scroll.hasClients() ? m_scroll.offset() : 0.0),
                std::int64_t(component().options().controller->document().lineCount()));
        };
        area = std::make_shared<lumiq::FloatingScrollbar>(std::move(bar), std::move(area));
        // m_findActive can be true only when there is a find controller, which is what allows find
        // to be dereferenced below.
        if (!m_findActive)
            return area;
        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        // Below the find panel the page's bar is no longer over the text, nor over its track.
        return toolkit::Flex::column(
            {std::make_shared<code_editor::FindPanel>(*find, readOnly, barExtent),
             toolkit::Flexible::expanded(
                 std::make_shared<lumiq::FloatingBarScope>(0.0, std::move(area)))},
            column);
    }

protected:
    void initState() override
    {
        // The page holds the focus while its document loads; the text takes it once shown.
        scheduler().addPostFrameCallback([this, alive = alive()](auto) {
            // The callback may run after this state has gone, so the captured token is tested
            // before any member is touched.
            if (alive.isAlive() && !m_editorFocus.hasFocus())
                m_editorFocus.requestFocus();
        });
        attachFind();
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const CodeAreaOptions& was = static_cast<const CodeArea&>(old).options();
        const CodeAreaOptions& now = component().options();
        // m_findListener is an id issued by the old controller. It has to be given back there
        // before attachFind overwrites it with an id from the new one.
        if (was.find != now.find) {
            detachFind(was.find);
            attachFind();
        }
        // The completion source is chosen by language and schema, so clearing the flag lets
        // completion() choose again. Emptying m_themeDark makes the next build renew the styles
        // and the styler.
        if (was.language != now.language || was.schema != now.schema) {
            m_completion.reset();
            m_completionMade = false;
            m_themeDark.reset();
        }
    }
    void dispose() override { detachFind(component().options().find); }

private:
    // Reads the visibility at once, because a panel that is already open need not send another
    // notification. It assigns m_findActive without setState, being called from initState and
    // didUpdateComponent.
    void attachFind()
    {
        code_editor::FindController* find = component().options().find;
        m_findActive = find && find->visible();
        if (find)
            m_findListener = find->addListener([this] { handleFindChanged(); });
    }
    // Takes the controller as an argument because, during an update, the registration belongs to
    // the previous component's controller. A zero id means nothing is registered, so a repeated
    // call does nothing.
    void detachFind(code_editor::FindController* find)
    {
        if (find && m_findListener)
            find->removeListener(m_findListener);
        m_findListener = 0;
    }
    void handleFindChanged()
    {
        const bool visible = component().options().find->visible();
        // Notifications that leave the visibility as it was cause no rebuild here.
        if (visible != m_findActive)
            setState([&] { m_findActive = visible; });
    }

    widgets::CodeCompletionHook* completion(const toolkit::TextStyle& style)
    {
        // The attempt is recorded before its outcome is known, so a language without a source is
        // not looked up on every build. The caller gets a borrowed pointer, null when no source
        // was found.
        if (!m_completionMade) {
            m_completionMade = true;
            const CodeAreaOptions& options = component().options();
            if (auto source = features::editor::completionSourceFor(
                    completionLanguageName(options.language).toStdString(), options.schema))
                m_completion = std::make_unique<features::editor::CodeEditorCompletion>(
                    std::move(*source), style);
        }
        return m_completion.get();
    }

    void showClipboardWriteFailed()
    {
        if (!isMounted())
            return;
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        providers::dialogsOf(*component().options().container)
            .showBanner(words.clipboardWriteFailed(), presentation::BannerLevel::Error);
    }

    void showContextMenu(const widgets::CodeContextMenuRequest& request)
    {
        if (!isMounted())
            return;
        const CodeAreaOptions& options = component().options();
        EditorContextMenu::Hosting hosting;
        hosting.context = &context();
        hosting.controller = options.controller;
        hosting.readOnly = options.readOnly;
        // One focus node serves twice: as the notifier that says focus has changed, and as the
        // answer to whether the editor still has it.
        hosting.editorFocused = [node = &m_editorFocus] { return node->hasFocus(); };
        hosting.focusChanges = &m_editorFocus;
        EditorContextMenu::show(hosting, request, l10n::AppLocalizations::of(context()));
    }

    std::optional<bool> m_themeDark;
    toolkit::Color m_rootText{0};
    widgets::HighlightStyles m_styles;
    // Held while its styler listens to its document.
    std::shared_ptr<widgets::CodeEditorController> m_stylerFor;
    // Declared after m_stylerFor and therefore destroyed before it, while the controller is still
    // held.
    std::unique_ptr<widgets::HighlightedLineStyler> m_styler;
    std::unique_ptr<features::editor::CodeEditorCompletion> m_completion;
    // Tells "not asked yet" from "asked, but no source", which a null m_completion alone cannot.
    bool m_completionMade = false;
    bool m_findActive = false;
    toolkit::ListenerId m_findListener = 0;
    toolkit::FocusNode m_editorFocus{"code area"};
    // Shown while a finger drags through the text, on touch platforms.
    lumiq::TextLoupeMagnifier m_loupe;
    // Where the editor is scrolled, and the scrollbar's view of it.
    widgets::CodeScrollPosition m_codeScroll;
    toolkit::ScrollController m_scroll;
};

} // namespace

std::unique_ptr<toolkit::State> CodeArea::createState() const
{
    return std::make_unique<CodeAreaState>();
}

} // namespace editor_page
