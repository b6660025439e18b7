#include "app/features/form/nested_form_sheet.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/ui/profile_id_provider.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/sheet/paged_sheet.h"
#include "lumiq_ui/sheet/sheet_presentation.h"

#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"

namespace features::form {
namespace {

class NestedFormSheetState;

// Above the sheet's pages, so that the editor on any of them can register its save action.
class NestedFormSheetScope final : public toolkit::InheritedComponent {
public:
    NestedFormSheetScope(NestedFormSheetState& state, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_state(&state)
    {}

    [[nodiscard]] NestedFormSheetState& state() const { return *m_state; }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const NestedFormSheetScope&>(old).m_state != m_state;
    }

private:
    NestedFormSheetState* m_state;
};

class NestedFormSheetState final : public ui::ScreenState<NestedFormSheet> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::ComponentPtr content = std::make_shared<lumiq::NestedPagedSheet>(
            [this](toolkit::BuildContext& page) {
                return component().options().rootPage(page, *m_container);
            },
            [this] { reactive::spawn(attemptClose(false), "nested form sheet close"); },
            [this](bool subPageOpen) { return attemptClose(subPageOpen); });
        if (const std::optional<int> profile = component().options().profileId)
            content = std::make_shared<ui::ProfileIdProvider>(*profile, std::move(content));
        return std::make_shared<NestedFormSheetScope>(*this, std::move(content));
    }

    void setSaveHandler(SaveHandler handler) { m_saveHandler = std::move(handler); }

    void closeSheet()
    {
        toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(context());
        toolkit::NavigatorState* navigator = route ? route->navigator() : nullptr;
        if (!navigator)
            return;
        // A dialog may still be leaving above the sheet.
        if (route->isCurrent())
            navigator->pop();
        else
            navigator->removeRoute(*route);
    }

protected:
    void initState() override
    {
        const NestedFormSheetOptions& options = component().options();
        m_container = std::make_unique<reactive::Container>(*options.container, options.overrides);
        m_changed = options.changes(*m_container);
    }

private:
    // Clears the flag however the attempt ends, unless the sheet went first.
    struct ClosingFlag {
        reactive::LifetimeToken::Watch alive;
        bool& closing;
        ~ClosingFlag()
        {
            if (alive.isAlive())
                closing = false;
        }
    };

    QCoro::Task<void> attemptClose(bool subPageOpen)
    {
        if (m_closing)
            co_return;
        m_closing = true;
        const reactive::LifetimeToken::Watch alive = this->alive();
        const ClosingFlag flag{alive, m_closing};
        presentation::Dialogs& dialogs = *component().options().dialogs;
        if (subPageOpen && !m_changed()) {
            presentation::Confirmation exit;
            exit.message = dialogs.words().confirmExitWindow();
            const std::optional<bool> leave = co_await dialogs.confirm(std::move(exit));
            if (!alive.isAlive() || leave != true)
                co_return;
        }
        if (!isShown())
            co_return;
        if (!m_changed()) {
            closeSheet();
            co_return;
        }
        const std::optional<bool> save = co_await dialogs.confirmDefault();
        if (!alive.isAlive() || !save || !isShown())
            co_return;
        if (!*save) {
            closeSheet();
            co_return;
        }
        // A copy: the handler may register its successor while it runs.
        if (const SaveHandler handler = m_saveHandler)
            co_await handler();
    }

    [[nodiscard]] bool isShown() const
    {
        if (!isMounted())
            return false;
        const toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(context());
        return route && route->isActive();
    }

    std::unique_ptr<reactive::Container> m_container;
    ChangeWatch m_changed;
    SaveHandler m_saveHandler;
    bool m_closing = false;
};

} // namespace

std::unique_ptr<toolkit::State> NestedFormSheet::createState() const
{
    return std::make_unique<NestedFormSheetState>();
}

QCoro::Task<toolkit::RouteResult> showNestedFormSheet(toolkit::BuildContext& context,
                                                      NestedFormSheetOptions options)
{
    auto sheet = std::make_shared<NestedFormSheet>(std::move(options));
    return lumiq::showFormSheet(
        [sheet](toolkit::BuildContext&) { return sheet; }, context,
        lumiq::SheetProps{.backgroundColor = toolkit::Color(0x00000000), .detents = {0.5625, 0.9}});
}

void setSaveHandler(toolkit::BuildContext& context, SaveHandler handler)
{
    if (const auto* scope = context.findInherited<NestedFormSheetScope>())
        scope->state().setSaveHandler(std::move(handler));
}

void closeNestedFormSheet(toolkit::BuildContext& context)
{
    if (const auto* scope = context.findInherited<NestedFormSheetScope>())
        scope->state().closeSheet();
}

} // namespace features::form
