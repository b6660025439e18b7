#include "app/gallery/panel_sheet_scenes.h"

#include "app/gallery/scene_window.h"
#include "app/xboard/shell/sheets/account_code_sheet_view.h"
#include "app/xboard/shell/sheets/login_sheet_view.h"
#include "app/xboard/shell/sheets/xb_sheet_presenter.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/gallery/gallery_scenes.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/microtask_queue.h"
#include "reactive/spawn.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <chrono>
#include <functional>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr double kPanelSheetCardWidth = 380;
constexpr double kPanelSheetGap = 24;

const toolkit::Color& panelSheetBrand()
{
    static const toolkit::Color brand = xbpanel::xbBrandColorFromArgb(0xFFD92E1A);
    return brand;
}

// What a still sheet shows in its fields.
struct PanelSheetTexts {
    QString email;
    QString code;
    QString password;
};

using PanelSheetBuilder = std::function<ComponentPtr(toolkit::TextEditingController& email,
                                                     toolkit::TextEditingController& code,
                                                     toolkit::TextEditingController& password)>;

// A sheet's view in one fixed state, owning the text its fields show.
class PanelSheetStill final : public toolkit::StatefulComponent {
public:
    PanelSheetStill(PanelSheetTexts texts, PanelSheetBuilder builder)
        : m_texts(std::move(texts)), m_builder(std::move(builder))
    {}
    [[nodiscard]] const PanelSheetTexts& texts() const { return m_texts; }
    [[nodiscard]] const PanelSheetBuilder& builder() const { return m_builder; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    PanelSheetTexts m_texts;
    PanelSheetBuilder m_builder;
};

class PanelSheetStillState final : public toolkit::StateOf<PanelSheetStill> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return component().builder()(m_email, m_code, m_password);
    }

protected:
    void initState() override
    {
        m_email.setText(component().texts().email);
        m_code.setText(component().texts().code);
        m_password.setText(component().texts().password);
    }

private:
    toolkit::TextEditingController m_email;
    toolkit::TextEditingController m_code;
    toolkit::TextEditingController m_password;
};

std::unique_ptr<toolkit::State> PanelSheetStill::createState() const
{
    return std::make_unique<PanelSheetStillState>();
}

ComponentPtr loginStill(xbpanel::XbLoginSheetLook look, QString email = {})
{
    look.brandName = QStringLiteral("MyClient");
    return std::make_shared<PanelSheetStill>(
        PanelSheetTexts{std::move(email), {}, QStringLiteral("secret-123")},
        [look](toolkit::TextEditingController& email, toolkit::TextEditingController&,
               toolkit::TextEditingController& password) -> ComponentPtr {
            return std::make_shared<xbpanel::LoginSheetView>(
                look, xbpanel::XbLoginSheetActions{.submit = [] {}, .recheck = [] {}}, email,
                password);
        });
}

ComponentPtr accountStill(xbpanel::XbAccountForm form, xbpanel::XbAccountCodeSheetLook look,
                          PanelSheetTexts texts)
{
    return std::make_shared<PanelSheetStill>(
        std::move(texts),
        [form, look](toolkit::TextEditingController& email, toolkit::TextEditingController& code,
                     toolkit::TextEditingController& password) -> ComponentPtr {
            return std::make_shared<xbpanel::AccountCodeSheetView>(
                form, look,
                xbpanel::XbAccountCodeSheetActions{
                    .submit = [] {}, .sendCode = [] {}, .pickSuffix = [](std::string) {}},
                xbpanel::XbAccountCodeFields{email, code, password});
        });
}

ComponentPtr registrationAt42()
{
    return accountStill(xbpanel::XbAccountForm::Registration,
                        {.ready = true,
                         .cooldown = 42,
                         .suffixes = {"example.com", "mail.example.org"},
                         .selectedSuffix = "example.com"},
                        {QStringLiteral("alice"), QStringLiteral("1234"), {}});
}

// A sheet as the presenter draws it from 600 wide: on the sheet colour, rounded 22, 380 wide.
class PanelDialogCard final : public toolkit::StatelessComponent {
public:
    explicit PanelDialogCard(ComponentPtr sheet) : m_sheet(std::move(sheet)) {}
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return toolkit::ConstrainedBox::sized(
            kPanelSheetCardWidth, std::nullopt,
            xbpanel::xbSurface({.fill = xbpanel::xbSheetTokens(context).sheet,
                                .radius = xbpanel::kXbSheetDialogRadius},
                               toolkit::EdgeInsets{0, xbpanel::kXbSheetDialogTopGap, 0, 0},
                               m_sheet));
    }

private:
    ComponentPtr m_sheet;
};

// Three dialogs side by side over the dimmed panel page.
ComponentPtr dialogRow(std::vector<ComponentPtr> sheets)
{
    std::vector<ComponentPtr> cards;
    for (ComponentPtr& sheet : sheets)
        cards.push_back(std::make_shared<PanelDialogCard>(std::move(sheet)));
    toolkit::FlexOptions row;
    row.mainAxisAlignment = toolkit::MainAxisAlignment::Center;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    row.spacing = kPanelSheetGap;
    return std::make_shared<xbpanel::XbBrandTheme>(
        panelSheetBrand(),
        xbpanel::xbSurface(
            {.fill = toolkit::Color(0x8A000000)}, toolkit::EdgeInsets{},
            std::make_shared<toolkit::Align>(toolkit::Flex::row(std::move(cards), row))));
}

// The scene's window: a kit application whose page notes where it was built, so that the
// scene's input can open a sheet over it.
toolkit::BuildContext*& panelSheetHome()
{
    static toolkit::BuildContext* home = nullptr;
    return home;
}

class PanelSheetPage final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        panelSheetHome() = &context;
        const xbpanel::XbTokens& tokens = xbpanel::XbTokens::of(context);
        return xbpanel::xbSurface(
            {.fill = tokens.background}, toolkit::EdgeInsets{},
            std::make_shared<toolkit::Align>(std::make_shared<toolkit::Text>(
                QStringLiteral("首页"), xbpanel::xbTextStyle(20, 700, tokens.text))));
    }
};

class PanelSheetWindow final : public toolkit::StatelessComponent {
public:
    explicit PanelSheetWindow(QSizeF size) : m_size(size) {}
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const bool dark = lumiq::Theme::of(context).colorScheme().isDark();
        return sizedSceneWindow(
            m_size, false,
            std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                .home = std::make_shared<xbpanel::XbBrandTheme>(panelSheetBrand(),
                                                                std::make_shared<PanelSheetPage>()),
                .theme = lumiq::gallery::galleryTheme(dark ? lumiq::Brightness::Dark
                                                           : lumiq::Brightness::Light,
                                                      lumiq::gallery::kDefaultSeed),
                .themeMode = dark ? lumiq::ThemeMode::Dark : lumiq::ThemeMode::Light}));
    }

private:
    QSizeF m_size;
};

void tapPanelSheetText(toolkit::HeadlessView& view, const QString& text)
{
    std::optional<QPointF> at;
    const std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& object) {
        if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object))
            if (paragraph->text().toPlainText() == text)
                at = paragraph->transformTo(nullptr)
                         .mapRect(QRectF(QPointF(), paragraph->size()))
                         .center();
        object.visitChildren(visit);
    };
    visit(view.root().renderView());
    if (at)
        view.tap(*at);
}

} // namespace

ComponentPtr panelSheetsScene()
{
    return dialogRow({
        loginStill({.ready = true}),
        loginStill({.ready = true, .submitting = true}, QStringLiteral("alice@example.com")),
        loginStill({.ready = true,
                    .message = QStringLiteral("暂时无法连接登录服务，可重新检测线路。"),
                    .lineIssue = true},
                   QStringLiteral("alice@example.com")),
    });
}

ComponentPtr panelSheetsCheckScene()
{
    return dialogRow({
        loginStill({.ready = true,
                    .message = QStringLiteral("正在检测可用线路，请稍候…"),
                    .lineIssue = true,
                    .checking = true},
                   QStringLiteral("alice@example.com")),
        loginStill({.ready = true,
                    .message = QStringLiteral("线路已更新，请重新登录。"),
                    .lineIssue = true,
                    .lineOk = true},
                   QStringLiteral("alice@example.com")),
        accountStill(
            xbpanel::XbAccountForm::PasswordReset,
            {.ready = true,
             .error = QStringLiteral("邮箱验证码不正确，请重新获取"),
             .suffixes = {"example.com"}},
            {QStringLiteral("alice"), QStringLiteral("000000"), QStringLiteral("pass-4321")}),
    });
}

ComponentPtr panelSheetsRegisterScene()
{
    return std::make_shared<PanelSheetWindow>(kPanelSheetsWideSize);
}

ComponentPtr panelSheetsNarrowScene()
{
    return std::make_shared<PanelSheetWindow>(kPanelSheetsNarrowSize);
}

void openThePanelRegistration(toolkit::HeadlessView& view)
{
    view.pump();
    if (toolkit::BuildContext* home = panelSheetHome())
        reactive::spawn(
            xbpanel::showXbSheet(*home, [](toolkit::BuildContext&) { return registrationAt42(); }),
            "gallery registration sheet");
    reactive::MicrotaskQueue::main().drain();
    view.advance(std::chrono::milliseconds(1200));
}

void openThePanelSuffixMenu(toolkit::HeadlessView& view)
{
    openThePanelRegistration(view);
    tapPanelSheetText(view, QStringLiteral("@example.com"));
    view.advance(std::chrono::milliseconds(800));
}

} // namespace ui::gallery
