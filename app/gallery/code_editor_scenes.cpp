/*
 * Builds a board of five code editors, three panels above two, each showing its own sample text,
 * and types one letter into the first. The board's state makes a controller per sample in
 * initState, and build then wraps the controllers, with stylers and one completion object, into
 * fresh editor components. Those objects live in the state, so text, caret and selection outlast a
 * rebuild. The samples are tied by position to the caret, the selection and the completion, so
 * their order and their exact characters matter. The typing step relies on the first panel having
 * taken the focus.
 */
#include "app/gallery/code_editor_scenes.h"

#include "app/core/native/rope_bridge.h"
#include "app/features/editor/code_editor_completion.h"
#include "app/features/editor/completion_source_for.h"
#include "app/widgets/code_editor/code_editor.h"
#include "app/widgets/code_editor/code_editor_controller.h"
#include "app/widgets/code_editor/highlighted_line_styler.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"

#include <array>

namespace ui::gallery {

namespace {

using toolkit::ComponentPtr;

// Three panels, two gaps and the padding of 20 on both sides give 3 * 332 + 2 * 16 + 40 = 1068,
// the full width of kCodeEditorSceneSize. Two rows need 2 * 260 + 16 + 40 = 576 of its 584 in
// height. Change these together with that size.
constexpr double kCodePanelWidth = 332;
constexpr double kCodePanelHeight = 260;
constexpr double kCodePanelGap = 16;

// Editing anything above the blank line moves the caret offset below. The six lines before it take
// 17 + 17 + 11 + 9 + 18 + 13 = 85 characters with their line ends, and the four spaces of
// indentation bring the caret to 89.
const QString kYamlSample = QStringLiteral("mixed-port: 7890\n"
                                           "allow-lan: false\n"
                                           "mode: rule\n"
                                           "proxies:\n"
                                           "  - name: \"tokyo\"\n"
                                           "    type: ss\n"
                                           "    \n"
                                           "    server: 203.0.113.7 # edge\n"
                                           "    port: 8388\n"
                                           "rules:\n"
                                           "  - DOMAIN-SUFFIX,example.com,tokyo\n"
                                           "  - MATCH,DIRECT\n");
// The blank line of the proxy, after its indentation.
constexpr std::uint64_t kYamlCaret = 89;

// initState selects a range of this text by offset, so a change in the first three lines, or in
// the indentation of the fourth, must be matched there.
const QString kJavaScriptSample =
    QStringLiteral("// Drop the rules that point nowhere.\n"
                   "const main = (config) => {\n"
                   "  const names = new Set(config.proxies.map((p) => p.name));\n"
                   "  config.rules = config.rules.filter((rule) => {\n"
                   "    const target = rule.split(\",\").pop();\n"
                   "    return names.has(target) || target === \"DIRECT\";\n"
                   "  });\n"
                   "  return config;\n"
                   "};\n");

const QString kJsonSample = QStringLiteral("{\n"
                                           "  \"version\": 3,\n"
                                           "  \"enabled\": true,\n"
                                           "  \"ratio\": -1.5e3,\n"
                                           "  \"tags\": [\"fast\", \"hk\\u00e9\"],\n"
                                           "  \"owner\": null\n"
                                           "}\n");

// The skip-proxy line has to stay wider than a panel, since this is the one sample shown with word
// wrap on.
const QString kIniSample = QStringLiteral(
    "; Long lines wrap at the panel's edge instead of running off it.\n"
    "[general]\n"
    "loglevel = notify\n"
    "skip-proxy = 127.0.0.1, 192.168.0.0/16, 10.0.0.0/8, 172.16.0.0/12, localhost, *.local\n"
    "\n"
    "[replica]\n"
    "hide-apple-request = true\n");

// Shown with readOnly set, which is what its second line tells the viewer.
const QString kXmlSample = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                          "<!-- read-only: no caret, no edits -->\n"
                                          "<plist version=\"1.0\">\n"
                                          "  <dict>\n"
                                          "    <key>PayloadType</key>\n"
                                          "    <string>com.example.vpn</string>\n"
                                          "    <true/>\n"
                                          "  </dict>\n"
                                          "</plist>\n");

// One panel's input. The text is pointed to, not owned, which works because the samples are
// constants of this file that live as long as the program. The two flags default to off, so an
// entry names them just where it differs.
struct CodeSample {
    const QString* text;
    code_editor::CodeLanguage language;
    bool wordWrap = false;
    bool readOnly = false;
};

// The samples and their editors, kept by the scene for as long as it is shown.
class CodeEditorSampleBoard final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

// Owns whatever the editors point to. Members are destroyed in reverse order of declaration, so
// the completion and the stylers go before the controllers whose documents the stylers were built
// on. Keep the controllers declared first.
class CodeEditorSampleBoardState final : public toolkit::StateOf<CodeEditorSampleBoard> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        toolkit::TextStyle code;
        code.fontFamily = QStringLiteral("DejaVu Sans Mono");
        code.fontSize = 13;
        code.color = toolkit::Color(scheme.onSurface);
        toolkit::TextStyle gutter = lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        gutter.fontSize = 12;
        gutter.color = toolkit::Color(scheme.onSurfaceVariant);
        // Made in build and not in initState because it needs the text style, whose colour comes
        // from the theme in the context. Later builds reuse the same object. The source is
        // dereferenced unchecked, so there must be one for "yaml" with the Config schema.
        if (!m_completion)
            m_completion = std::make_unique<features::editor::CodeEditorCompletion>(
                *features::editor::completionSourceFor("yaml",
                                                       features::editor::EditorSchema::Config),
                code);
        // The palette follows the page's brightness.
        if (m_darkStyles != scheme.isDark()) {
            // The optional starts empty, and an empty optional differs from both true and false,
            // so the first build enters here whatever the theme. Later builds enter just when the
            // brightness flips, for example from false to true, and otherwise keep the stylers
            // they have.
            m_darkStyles = scheme.isDark();
            // Only the stylers are replaced. The controllers stay, so a theme change loses neither
            // the text nor the caret.
            for (std::size_t i = 0; i < m_samples.size(); ++i)
                m_stylers[i] = std::make_unique<widgets::HighlightedLineStyler>(
                    m_controllers[i]->document(), m_samples[i].language,
                    widgets::defaultHighlightStyles(scheme.isDark()));
        }
        std::vector<ComponentPtr> panels;
        for (std::size_t i = 0; i < m_samples.size(); ++i) {
            widgets::CodeEditorOptions options;
            // The options get raw pointers. Ownership stays with the state, which has to outlive
            // the editors built here.
            options.styler = m_stylers[i].get();
            options.controller = m_controllers[i].get();
            options.style = code;
            options.gutterStyle = gutter;
            options.wordWrap = m_samples[i].wordWrap;
            options.readOnly = m_samples[i].readOnly;
            options.caretColor = toolkit::Color(scheme.primary);
            options.selectionColor = toolkit::Color(scheme.primary).withAlpha(0.25);
            // The YAML panel alone gets the completion and the focus. Without the focus, the key
            // press of typeIntoTheYamlSample would have no editor to go to.
            if (i == 0) {
                options.completion = m_completion.get();
                options.autofocus = true;
            }
            lumiq::SurfaceOptions card;
            card.color = toolkit::Color(lumiq::colorIn(lumiq::SurfaceLevel::Card, scheme));
            card.shape = lumiq::superellipseShape(12);
            card.clipBehavior = toolkit::ClipBehavior::AntiAlias;
            // The fixed size keeps the rows even whatever the length of the sample. The padding of
            // 8 above and below lies inside the card, so it comes out of the 260 and leaves 244
            // for the editor.
            panels.push_back(toolkit::ConstrainedBox::sized(
                kCodePanelWidth, kCodePanelHeight,
                std::make_shared<lumiq::Surface>(
                    card, std::make_shared<toolkit::Padding>(
                              toolkit::EdgeInsets{0, 8, 0, 8},
                              std::make_shared<widgets::CodeEditor>(std::move(options))))));
        }
        toolkit::FlexOptions row;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        row.spacing = kCodePanelGap;
        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        column.spacing = kCodePanelGap;
        // Splits the five panels into three and two. The iterator arithmetic needs at least three
        // samples, and further ones would all land in the second row and widen it.
        std::vector<ComponentPtr> first(panels.begin(), panels.begin() + 3);
        std::vector<ComponentPtr> second(panels.begin() + 3, panels.end());
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::all(20),
            toolkit::Flex::column({toolkit::Flex::row(std::move(first), row),
                                   toolkit::Flex::row(std::move(second), row)},
                                  column));
    }

protected:
    // Controllers are made once, here, because build dereferences each of them for its document.
    // Making them in build would reset the text and caret on every rebuild.
    void initState() override
    {
        for (std::size_t i = 0; i < m_samples.size(); ++i)
            m_controllers[i] = std::make_unique<widgets::CodeEditorController>(
                core::RopeBridge::fromText(*m_samples[i].text));
        // Both ends of the range are equal, which makes it a caret without a selection. It stands
        // after the indentation of the blank line, where a key of the "tokyo" proxy would go.
        m_controllers[0]->setSelection({kYamlCaret, kYamlCaret});
        // "config.rules" in the JavaScript sample.
        m_controllers[1]->setSelection({127, 139});
    }

private:
    // Position carries meaning: build gives the completion and focus to entry 0, and initState
    // places the caret in entry 0 and the selection in entry 1. The length must match the two
    // arrays below, which are indexed in step with this one.
    const std::array<CodeSample, 5> m_samples{{
        {&kYamlSample, code_editor::CodeLanguage::Yaml},
        {&kJavaScriptSample, code_editor::CodeLanguage::JavaScript},
        {&kJsonSample, code_editor::CodeLanguage::Json},
        {&kIniSample, code_editor::CodeLanguage::Ini, true},
        {&kXmlSample, code_editor::CodeLanguage::Xml, false, true},
    }};
    std::array<std::unique_ptr<widgets::CodeEditorController>, 5> m_controllers;
    std::array<std::unique_ptr<widgets::HighlightedLineStyler>, 5> m_stylers;
    // The brightness the current stylers were made for, empty until the first build.
    std::optional<bool> m_darkStyles;
    std::unique_ptr<features::editor::CodeEditorCompletion> m_completion;
};

std::unique_ptr<toolkit::State> CodeEditorSampleBoard::createState() const
{
    return std::make_unique<CodeEditorSampleBoardState>();
}

} // namespace

ComponentPtr codeEditorScene()
{
    return std::make_shared<CodeEditorSampleBoard>();
}

// The letter goes to the focused editor at the caret set in initState, so the scene must already
// be built. Pumping afterwards lets the view take up the change before the caller goes on.
void typeIntoTheYamlSample(toolkit::HeadlessView& view)
{
    view.pressKey(Qt::Key_C, {}, QStringLiteral("c"));
    view.pump();
}

} // namespace ui::gallery
