/*
 * Builds the port sheet from one table of fields, whose index ties together the text controllers,
 * the typed entries and the issue map. Each edit rebuilds the sheet, and build checks the texts
 * afresh, so those messages need no storing. Saving repeats the check, probes the ports that
 * change, writes all fields in one update and then closes the sheet. A port found taken is the one
 * message kept in the state, because only saving probes for it.
 */
#include "app/views/general/port_form.h"

#include "app/common/local_port.h"
#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/form_row_text_field.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/settings_holders.h"
#include "app/ui/dialogs/destructive_question.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/ui/screen_state.h"
#include "app/views/general/port_checks.h"

#include "lumiq_ui/theme/destructive_color.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"
#include "toolkit/widgets/text_input_formatter.h"

#include <QRegularExpression>

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace views::general {
namespace {

using models::PatchQueltConfig;
using toolkit::ComponentPtr;

// Five digits are enough for 49151, the highest port accepted, and still let 65535 be typed and
// reported as out of range.
constexpr int kPortDigits = 5;
constexpr std::int64_t kResetMixedPort = 7890;

// One entry of the form, in display order.
struct PortField {
    std::string (l10n::AppLocalizations::*label)() const;
    std::int64_t PatchQueltConfig::*port;
    bool allowsZero;
};

// The mixed port must stay first: the reset sets it by name and zeroes the rest from index 1. The
// length has to match that of m_texts, which is indexed alongside.
constexpr std::array<PortField, 5> kPortFields{{
    {&l10n::AppLocalizations::mixedPort, &PatchQueltConfig::mixedPort, false},
    {&l10n::AppLocalizations::port, &PatchQueltConfig::port, true},
    {&l10n::AppLocalizations::socksPort, &PatchQueltConfig::socksPort, true},
    {&l10n::AppLocalizations::redirPort, &PatchQueltConfig::redirPort, true},
    {&l10n::AppLocalizations::tproxyPort, &PatchQueltConfig::tproxyPort, true},
}};

toolkit::TextInputFormatters portFormatters()
{
    return {std::make_shared<toolkit::FilteringTextInputFormatter>(
                QRegularExpression(QStringLiteral("[0-9]")),
                toolkit::FilteringTextInputFormatter::Mode::Allow),
            std::make_shared<toolkit::LengthLimitingTextInputFormatter>(kPortDigits)};
}

class PortFormState final : public ui::ScreenState<PortForm> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        std::map<std::size_t, std::string> issues = portIssues(entries(words), words);
        // Joins the map that both the rows and the error text read, so a taken port marks its row
        // just as a typing mistake does.
        if (m_taken && issues.empty())
            issues.emplace(m_taken->first, m_taken->second);
        const QString required = QString::fromStdString(words.required());

        std::vector<ComponentPtr> rows;
        for (std::size_t at = 0; at < kPortFields.size(); ++at) {
            rows.push_back(std::make_shared<features::form::FormRow>(
                QString::fromStdString((words.*kPortFields[at].label)()),
                features::form::FormRowOptions{
                    .trailing = std::make_shared<features::form::FormRowTextField>(
                        features::form::FormRowTextFieldOptions{
                            .controller = &m_texts[at],
                            .hintText = required,
                            .keyboardType = Qt::ImhDigitsOnly,
                            .textInputAction = toolkit::TextInputAction::Submit,
                            .inputFormatters = portFormatters(),
                            .autocorrect = false,
                            .suggestions = false,
                            .onChanged =
                                [this](const QString&) {
                                    // The message concerned the texts as they stood at saving.
                                    // After an edit to any field it may no longer hold, so the
                                    // next save probes again.
                                    m_taken.reset();
                                    setState();
                                },
                            .onSubmitted = [this](const QString&) { save(); }}),
                    .invalid = issues.contains(at)}));
        }
        toolkit::TextStyle danger;
        danger.color = lumiq::destructiveColor(lumiq::colorSchemeOf(context));
        std::vector<ComponentPtr> sections{
            ui::buildListSection(std::move(rows)),
            ui::buildListSection({std::make_shared<ui::ListItem>(
                std::make_shared<toolkit::Text>(QString::fromStdString(words.reset()), danger),
                ui::ListItemOptions{.onTap = [this] { askToReset(); }})})};

        std::optional<QString> error;
        // The map is ordered by index, so the lines follow the rows from top to bottom. Without
        // issues the error stays unset instead of becoming an empty text.
        for (const auto& [at, message] : issues) {
            const QString line = QString::fromStdString(message);
            error = error ? *error + u'\n' + line : line;
        }
        return std::make_shared<features::form::FormPage>(
            features::form::FormPageOptions{.title = QString::fromStdString(words.port()),
                                            .onSubmit = [this] { save(); },
                                            .error = std::move(error),
                                            .children = std::move(sections)});
    }

protected:
    void initState() override
    {
        // Read once: a change stored while the sheet is open does not overwrite the typing.
        const PatchQueltConfig& stored =
            component().container().read(providers::patchQueltConfigProvider);
        // A stored 0 appears as "0" and not as an empty field, which the checks would report.
        for (std::size_t at = 0; at < kPortFields.size(); ++at)
            m_texts[at].setText(QString::number(stored.*kPortFields[at].port));
    }

private:
    // Keeps the order of kPortFields, so an index from portIssues also fits the table and the
    // controllers.
    [[nodiscard]] std::vector<PortEntry> entries(const l10n::AppLocalizations& words) const
    {
        std::vector<PortEntry> typed;
        for (std::size_t at = 0; at < kPortFields.size(); ++at)
            typed.push_back({(words.*kPortFields[at].label)(), m_texts[at].text().toStdString(),
                             kPortFields[at].allowsZero});
        return typed;
    }

    // Runs from the sheet's submit and from a text field's, so it checks for itself. On an invalid
    // entry it just returns, as build already shows the messages.
    void save()
    {
        const std::vector<PortEntry> typed = entries(l10n::AppLocalizations::of(context()));
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        if (!portIssues(typed, words).empty())
            return;
        // A port another program holds would leave the core listening nowhere and the desktop
        // pointing at that program, so it is refused here and the core keeps the port it has.
        const PatchQueltConfig& stored =
            component().container().read(providers::patchQueltConfigProvider);
        for (std::size_t at = 0; at < kPortFields.size(); ++at) {
            // The check above found no issue, so portNumber has a value for each entry, here and
            // in the update below.
            const std::int64_t wanted = *portNumber(typed[at].text);
            // 0 asks for no listener, and a field left at its stored port is skipped because the
            // core itself may be listening there.
            if (wanted != 0 && wanted != stored.*kPortFields[at].port &&
                !common::isLocalPortFree(wanted)) {
                // Stops at the first taken port in display order. Nothing has been stored yet, so
                // the ports keep their old values together.
                m_taken.emplace(at, words.portInUseTip(wanted));
                setState();
                return;
            }
        }
        store([&typed](PatchQueltConfig config) {
            for (std::size_t at = 0; at < kPortFields.size(); ++at)
                config.*kPortFields[at].port = *portNumber(typed[at].text);
            return config;
        });
        close();
    }

    void askToReset() { reactive::spawn(resetAfterConfirmation(), "port form reset"); }

    QCoro::Task<void> resetAfterConfirmation()
    {
        // Taken before the wait, since the sheet may go away while the question is open. The check
        // after it keeps the code from using a state that is gone.
        const auto alive = this->alive();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        auto asking = ui::askDestructiveQuestion(
            context(), {.title = QString::fromStdString(words.reset()),
                        .message = QString::fromStdString(words.resetTip()),
                        .confirm = QString::fromStdString(words.reset())});
        const bool confirmed = co_await std::move(asking);
        if (!confirmed || !alive.isAlive())
            co_return;
        store([](PatchQueltConfig config) {
            config.mixedPort = kResetMixedPort;
            // Index 0 is the mixed port, set just above. The others get 0, which their fields
            // allow.
            for (std::size_t at = 1; at < kPortFields.size(); ++at)
                config.*kPortFields[at].port = 0;
            return config;
        });
        close();
    }

    // The change is borrowed by reference, and save's change borrows its typed entries too, so the
    // update has to run before this call returns.
    void store(const std::function<PatchQueltConfig(PatchQueltConfig)>& change)
    {
        component()
            .container()
            .notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig(
                [&change](const PatchQueltConfig& stored) { return change(stored); });
    }

    void close()
    {
        if (toolkit::NavigatorState* navigator = toolkit::Navigator::of(context()))
            navigator->pop();
    }

    std::array<toolkit::TextEditingController, 5> m_texts;
    // The entry whose port another program holds, with the message, until the next edit.
    std::optional<std::pair<std::size_t, std::string>> m_taken;
};

} // namespace

std::unique_ptr<toolkit::State> PortForm::createState() const
{
    return std::make_unique<PortFormState>();
}

} // namespace views::general
