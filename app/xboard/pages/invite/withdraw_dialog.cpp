/*
 * Takes an application to pay out the whole commission: the user picks a method and types an
 * account, while the amount is only shown. A choice in the menu is stored in m_method and rebuilds
 * the dialog; the account text stays in its controller until submit reads it. Display and
 * submission both pass m_method through pickWithdrawMethod with the methods then on offer, so the
 * same rule decides what is seen and what is sent. The request itself goes through send of the
 * base class and carries account and method, but no amount.
 */
#include "app/xboard/pages/invite/withdraw_dialog.h"

#include "app/xboard/pages/invite/commission_dialog_parts.h"
#include "app/xboard/pages/invite/commission_dialog_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/view_models/commission_checks.h"
#include "app/xboard/view_models/order_texts.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/popup/popup_anchor.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "lumiq_ui/popup/popup_menu_item.h"
#include "lumiq_ui/popup/popup_placement.h"
#include "lumiq_ui/press/press_region.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

namespace xbpanel {

using toolkit::ComponentPtr;

namespace {

// The box is square, so one helper spaces both directions: 5 sets the icon off from the note in a
// row, 16 parts two blocks in the column.
toolkit::ComponentPtr withdrawGap(double size)
{
    return toolkit::ConstrainedBox::sized(size, size);
}

class WithdrawDialogState final : public CommissionDialogState<WithdrawDialog> {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) override
    {
        const XbTokens& tokens = XbTokens::of(context);
        const XbInviteInfo& info = component().info();
        toolkit::TextOptions centred;
        centred.align = toolkit::TextAlign::Center;
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        toolkit::FlexOptions line;
        line.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;

        // Plain text in a field-like frame, because the amount cannot be edited. Its height of 48
        // matches the face of the method menu below.
        const ComponentPtr amount = toolkit::ConstrainedBox::sized(
            std::nullopt, 48,
            xbSurface({.fill = tokens.fill, .border = tokens.outline, .radius = 16},
                      toolkit::EdgeInsets::symmetric(15, 0),
                      toolkit::Flex::row(
                          {toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                               QStringLiteral("提现金额（整笔佣金）"),
                               xbTextStyle(14, 400, tokens.textMuted))),
                           std::make_shared<toolkit::Text>(
                               QString::fromStdString(xbMoneyText(info.commissionBalanceYuan)),
                               xbTextStyle(15, 700, tokens.text))},
                          line)));

        toolkit::FlexOptions infoRow;
        // Start keeps the small icon beside the first line when the note wraps; centring would let
        // it slide down between the lines.
        infoRow.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        // The threshold is filled in from kWithdrawThresholdYuan, so the sentence follows the
        // constant when that changes.
        const ComponentPtr note = toolkit::Flex::row(
            {std::make_shared<lumiq::GlyphIcon>(
                 xbInfoGlyph(), lumiq::GlyphIconOptions{.size = 14, .color = tokens.textMuted}),
             withdrawGap(5),
             toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                 QStringLiteral("提现为整笔佣金，金额不可拆分；门槛 ¥%1，到账时间以后台审核为准")
                     .arg(kWithdrawThresholdYuan),
                 xbTextStyle(11, 400, tokens.textMuted, 1.5)))},
            infoRow);

        // The method list is watched here, so the menu follows when the provider's value changes
        // while the dialog is open. withdrawMethodsOrDefault stands between, which gives the menu
        // entries even while the panel names none.
        return commissionDialogFrame(
            context, QStringLiteral("佣金提现"),
            toolkit::Flex::column(
                {std::make_shared<toolkit::Text>(
                     QStringLiteral("提现须符合提现条件，否则不予受理。经后台审核后 3 "
                                    "个工作日将佣金打款到你的收款账户，如果是支付宝提现，"
                                    "请联系在线客服提供收款码。"),
                     xbTextStyle(12.5, 400, tokens.textMuted, 1.5), centred),
                 withdrawGap(16), amount, withdrawGap(10),
                 methodField(context, withdrawMethodsOrDefault(watch(withdrawMethodsProvider))),
                 withdrawGap(11),
                 compactFieldShell(
                     context, compactTextField(context, m_account, QStringLiteral("收款账户"))),
                 withdrawGap(8), note},
                column),
            commissionDialogActions(context, QStringLiteral("提交申请"), submitting(), [this] {
                // As the tap handler is an ordinary function, spawn runs the task to its end.
                reactive::spawn(submit(), "WithdrawDialog::submit");
            }));
    }

private:
    // The same list as in build, but fetched with read: submit needs the value of this moment and
    // no subscription.
    [[nodiscard]] std::vector<std::string> offeredMethods() const
    {
        return withdrawMethodsOrDefault(component().container().read(withdrawMethodsProvider));
    }

    // The kit's menu of the offered methods under a face that shows the one in force.
    ComponentPtr methodField(toolkit::BuildContext& context,
                             const std::vector<std::string>& offered)
    {
        const XbTokens& tokens = XbTokens::of(context);
        // m_method may hold a name that is not on offer, such as its initial value, so the face
        // and the check mark use the picked result. m_method itself is left alone here and changes
        // only on a tap.
        const std::string inForce = pickWithdrawMethod(offered, m_method);
        lumiq::PopupMenuItems items;
        // Collects the list and the choice into one string for the anchor's key. With A and B on
        // offer and B in force it is A, line break, B, line break, |B.
        std::string key;
        for (const std::string& method : offered) {
            // The callback keeps its own copy of the name, since it runs long after the loop and
            // the list passed in by build may be gone by then.
            items.push_back(std::make_shared<const lumiq::PopupMenuItem>(
                lumiq::PopupMenuItem{.label = QString::fromStdString(method),
                                     .onTap =
                                         [this, method] {
                                             // The menu entry can be tapped when this state has
                                             // already left the tree, and setState must not run
                                             // then. Otherwise it triggers the rebuild that renews
                                             // face, check mark and key.
                                             if (isMounted())
                                                 setState([this, &method] { m_method = method; });
                                         },
                                     .checked = method == inForce}));
            // The line break keeps neighbouring names apart: without it the lists ab, c and a, bc
            // would give the same key.
            key += method + "\n";
        }
        key += "|" + inForce;
        const toolkit::TextStyle faceStyle = xbTextStyle(14.5, 400, tokens.text);
        const toolkit::Color muted = tokens.textMuted;
        // The first function builds the closed face, the second the menu. Both run after
        // methodField has returned, so they capture values and no references to its locals. A new
        // key, from another list or another choice, marks this as a different anchor, so an old
        // one with outdated entries is not carried on.
        auto anchor = std::make_shared<lumiq::PopupAnchor>(
            [shown = QString::fromStdString(inForce), faceStyle,
             muted](std::function<void()> open) {
                lumiq::PressRegionOptions press;
                // The anchor supplies the function that opens the menu; making it the tap action
                // lets the whole face open it, not just the chevron.
                press.onTap = std::move(open);
                toolkit::FlexOptions row;
                row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
                return ComponentPtr(std::make_shared<lumiq::PressRegion>(
                    std::move(press),
                    toolkit::ConstrainedBox::sized(
                        std::nullopt, 48,
                        toolkit::Flex::row(
                            {toolkit::Flexible::expanded(
                                 std::make_shared<toolkit::Text>(shown, faceStyle)),
                             std::make_shared<lumiq::GlyphIcon>(
                                 lumiq::chevronDownGlyph(),
                                 lumiq::GlyphIconOptions{.size = 20, .color = muted})},
                            row))));
            },
            [items = std::move(items)](toolkit::BuildContext&) -> ComponentPtr {
                // The entries are passed on without being moved out, so the menu can be built
                // again on a later opening.
                return std::make_shared<lumiq::PopupMenu>(items);
            },
            lumiq::PopupPlacement::OverAnchorEnd, lumiq::PopupSource::Bare,
            toolkit::Key::value(std::move(key)));
        return compactFieldShell(context, anchor);
    }

    QCoro::Task<void> submit()
    {
        // Ends a repeated tap while an application is being sent, which could otherwise be filed
        // twice.
        if (submitting())
            co_return;
        // The account is checked before anything else is prepared; without a usable one the user
        // gets a toast and nothing is sent.
        const std::optional<std::string> account =
            withdrawAccountOf(m_account.text().toStdString());
        if (!account) {
            XbCenterToast::showShort(context(), QStringLiteral("请输入收款账户"));
            co_return;
        }
        // Picks again from the current list, because it may have changed since the menu was built.
        // If the chosen method has been dropped meanwhile, the new list decides what is sent.
        const std::string method = pickWithdrawMethod(offeredMethods(), m_method);
        // No balance moves until the panel's staff pay out, so nothing loads again on success.
        QCoro::Task<void> sent = send(
            [account = *account, method](client::XboardService& service) {
                // Both strings were copied into the callback, so further typing or another choice
                // in the menu does not alter a request under way.
                return service.withdrawCommission(account, method);
            },
            {.done = QStringLiteral("提现申请已提交，请等待后台审核"),
             .fallback = "提现失败，请重试"});
        co_await std::move(sent);
    }

    toolkit::TextEditingController m_account;
    // The preselection until the user chooses. It need not be on offer, as each use goes through
    // pickWithdrawMethod.
    std::string m_method = "支付宝";
};

} // namespace

std::unique_ptr<toolkit::State> WithdrawDialog::createState() const
{
    return std::make_unique<WithdrawDialogState>();
}

} // namespace xbpanel
