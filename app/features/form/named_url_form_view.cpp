#include "app/features/form/named_url_form_view.h"

#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/form_row_text_field.h"
#include "app/l10n/app_localizations.h"
#include "app/ui/list_section.h"

#include "lumiq_ui/icons/glyph_shapes.h"
#include "lumiq_ui/inputs/input_border.h"
#include "lumiq_ui/inputs/input_decoration.h"
#include "lumiq_ui/inputs/text_form_field.h"
#include "lumiq_ui/sheet/sheet_presentation.h"

#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_editing_controller.h"
#include "toolkit/widgets/text_input_formatter.h"

#include <memory>

namespace features::form {
namespace {

using namespace lumiq::glyph_shapes;

const lumiq::GlyphPtr& batchModeGlyph()
{
    using lumiq::GlyphRole;
    // Three lines of a list.
    static const lumiq::GlyphPtr glyph =
        glyphOf({line(GlyphRole::Line, 5, 7, 19, 7), line(GlyphRole::Line, 5, 12, 19, 12),
                 line(GlyphRole::Line, 5, 17, 19, 17)});
    return glyph;
}

const lumiq::GlyphPtr& singleModeGlyph()
{
    using lumiq::GlyphRole;
    // One line of a list.
    static const lumiq::GlyphPtr glyph = glyphOf({line(GlyphRole::Line, 5, 12, 19, 12)});
    return glyph;
}

class NamedUrlFormViewState final : public toolkit::StateOf<NamedUrlFormView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        ensureForm(words);
        const NamedUrlFormOptions& options = component().options().form;
        std::vector<lumiq::IconButtonData> actions;
        if (options.batchAllowed)
            actions.push_back(
                {.glyph = m_form->isBatch() ? singleModeGlyph() : batchModeGlyph(),
                 .onPressed = lumiq::sharedCallback([this] { toggleBatch(); }),
                 .tooltip = QString::fromStdString(m_form->isBatch() ? words.singleImport()
                                                                     : words.batchImport())});
        std::optional<QString> error;
        if (const std::optional<std::string> message = m_form->pageError())
            error = QString::fromStdString(*message);
        return std::make_shared<FormPage>(FormPageOptions{
            .title = m_form->isBatch() ? QString::fromStdString(words.batchImport())
                                       : component().options().title,
            .onSubmit = [this] { submit(); },
            .submitLabel = QString::fromStdString(words.submit()),
            .actions = std::move(actions),
            .error = std::move(error),
            .children = {m_form->isBatch() ? buildBatch(context, words) : buildSingle(words)}});
    }

private:
    void ensureForm(const l10n::AppLocalizations& words)
    {
        if (m_form)
            return;
        const NamedUrlFormOptions& options = component().options().form;
        m_form.emplace(options, std::make_shared<const l10n::AppLocalizations>(words));
        m_form->setLabel(options.label);
        m_form->setUrl(options.url);
        m_label.setText(QString::fromStdString(options.label));
        m_url.setText(QString::fromStdString(options.url));
    }

    toolkit::ComponentPtr buildSingle(const l10n::AppLocalizations& words)
    {
        const bool withKey = component().options().form.withAgeSecretKey;
        const std::optional<NamedUrlIssue> issue =
            m_form->showsErrors() ? m_form->singleIssue() : std::nullopt;
        const auto invalid = [&issue](NamedUrlField field) {
            return issue && issue->field == field;
        };
        std::vector<toolkit::ComponentPtr> rows;
        rows.push_back(std::make_shared<FormRow>(
            QString::fromStdString(words.name()),
            FormRowOptions{
                .trailing = std::make_shared<FormRowTextField>(FormRowTextFieldOptions{
                    .controller = &m_label,
                    .hintText = QString::fromStdString(words.optional()),
                    .textInputAction = toolkit::TextInputAction::Submit,
                    .inputFormatters = {std::make_shared<toolkit::LengthLimitingTextInputFormatter>(
                        NamedUrlFormView::kMaxNameLength)},
                    .onChanged =
                        [this](const QString& text) {
                            setState([&] { m_form->setLabel(text.toStdString()); });
                        },
                    .onSubmitted = [this](const QString&) { m_urlFocus.requestFocus(); }}),
                .invalid = invalid(NamedUrlField::Label)}));
        rows.push_back(std::make_shared<FormRow>(
            QString::fromStdString(m_form->urlLabel()),
            FormRowOptions{
                .trailing = std::make_shared<FormRowTextField>(FormRowTextFieldOptions{
                    .controller = &m_url,
                    .focusNode = &m_urlFocus,
                    .hintText = QString::fromStdString(words.required()),
                    .keyboardType = Qt::ImhUrlCharactersOnly,
                    .textInputAction = toolkit::TextInputAction::Submit,
                    .inputFormatters = {std::make_shared<toolkit::LengthLimitingTextInputFormatter>(
                        kMaxUrlLength)},
                    .autofocus = true,
                    .autocorrect = false,
                    .onChanged =
                        [this](const QString& text) {
                            setState([&] { m_form->setUrl(text.toStdString()); });
                        },
                    .onSubmitted =
                        [this, withKey](const QString&) {
                            if (withKey)
                                m_keyFocus.requestFocus();
                            else
                                submit();
                        }}),
                .invalid = invalid(NamedUrlField::Url)}));
        if (withKey)
            rows.push_back(std::make_shared<FormRow>(
                QString::fromStdString(words.ageSecretKey()),
                FormRowOptions{.trailing = std::make_shared<FormRowSecretTextField>(
                                   FormRowSecretTextFieldOptions{
                                       .controller = &m_key,
                                       .focusNode = &m_keyFocus,
                                       .hintText = QString::fromStdString(words.optional()),
                                       .textInputAction = toolkit::TextInputAction::Submit,
                                       .onChanged =
                                           [this](const QString& text) {
                                               m_form->setAgeSecretKey(text.toStdString());
                                           },
                                       .onSubmitted = [this](const QString&) { submit(); }})}));
        return ui::buildListSection(std::move(rows));
    }

    toolkit::ComponentPtr buildBatch(toolkit::BuildContext&, const l10n::AppLocalizations& words)
    {
        lumiq::InputDecoration decoration;
        decoration.hintText = component().options().batchTip.value_or(
            QString::fromStdString(words.batchUrlInputTip()));
        decoration.border = std::make_shared<lumiq::NoInputBorder>();
        auto field = std::make_shared<lumiq::TextFormField>(lumiq::TextFormFieldOptions{
            .controller = &m_batch,
            .decoration = std::move(decoration),
            .maxLines = std::nullopt,
            .minLines = NamedUrlFormView::kBatchMinLines,
            .inputHints = Qt::ImhNoPredictiveText | Qt::ImhMultiLine,
            .textInputAction = toolkit::TextInputAction::Newline,
            .onChanged = [this](const QString& text) {
                setState([&] { m_form->setBatchText(text.toStdString()); });
            }});
        std::optional<QString> footer;
        if (const std::optional<std::string> preview = m_form->batchFooter())
            footer = QString::fromStdString(*preview);
        return ui::buildListSection({std::move(field)}, std::nullopt, std::move(footer));
    }

    void toggleBatch()
    {
        setState([this] {
            m_form->toggleBatch();
            const QString carried = QString::fromStdString(m_form->batchText());
            if (m_batch.text() != carried)
                m_batch.setText(carried);
        });
    }

    void submit()
    {
        std::optional<std::vector<NamedUrl>> records = m_form->submit();
        if (!records) {
            setState();
            return;
        }
        toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(context());
        if (route && route->isActive())
            route->navigator()->pop(std::make_any<std::vector<NamedUrl>>(std::move(*records)));
    }

    std::optional<NamedUrlForm> m_form;
    toolkit::TextEditingController m_label;
    toolkit::TextEditingController m_url;
    toolkit::TextEditingController m_key;
    toolkit::TextEditingController m_batch;
    toolkit::FocusNode m_urlFocus{"named url"};
    toolkit::FocusNode m_keyFocus{"named url key"};
};

} // namespace

std::unique_ptr<toolkit::State> NamedUrlFormView::createState() const
{
    return std::make_unique<NamedUrlFormViewState>();
}

QCoro::Task<std::optional<std::vector<NamedUrl>>> showNamedUrlForm(toolkit::BuildContext& context,
                                                                   NamedUrlFormViewOptions options)
{
    options.form.label.clear();
    options.form.url.clear();
    options.form.batchAllowed = true;
    auto form = std::make_shared<NamedUrlFormView>(std::move(options));
    QCoro::Task<toolkit::RouteResult> shown =
        lumiq::showFormSheet([form](toolkit::BuildContext&) { return form; }, context);
    const toolkit::RouteResult result = co_await shown;
    if (const auto* records = result ? std::any_cast<std::vector<NamedUrl>>(&*result) : nullptr)
        co_return *records;
    co_return std::nullopt;
}

} // namespace features::form
