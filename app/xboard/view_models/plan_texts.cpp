/*
 * Prepares the texts of a plan card: the price it leads with, that price's short form and unit,
 * and the description as plain lines. leadPriceOf() picks the price, whose amount and period can
 * then go to compactPrice() and planPeriodUnit().
 */
#include "app/xboard/view_models/plan_texts.h"

#include "app/xboard/util/html_text.h"

#include <QStringList>

#include <algorithm>

namespace xbpanel {

QString compactPrice(double yuan)
{
    QString text = QString::number(yuan, 'f', 2);
    // The decimal point ends the loop, so zeros before it survive: "100.00" becomes "100." and
    // then "100", "12.50" becomes "12.5".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return QStringLiteral("¥") + text;
}

QString planPeriodUnit(xboard::PlanPeriod period)
{
    using P = xboard::PlanPeriod;
    switch (period) {
    case P::Monthly:
        return QStringLiteral("月");
    case P::Quarterly:
        return QStringLiteral("季");
    case P::HalfYearly:
        return QStringLiteral("半年");
    case P::Yearly:
        return QStringLiteral("年");
    case P::TwoYearly:
        return QStringLiteral("两年");
    case P::ThreeYearly:
        return QStringLiteral("三年");
    case P::Onetime:
        return QStringLiteral("一次性");
    case P::ResetTraffic:
        return QStringLiteral("次");
    }
    return {};
}

std::optional<PricePlan> leadPriceOf(const PlanItem& plan)
{
    std::optional<PricePlan> lead;
    for (const PricePlan& price : plan.prices) {
        if (price.period == xboard::PlanPeriod::ResetTraffic)
            continue;
        // Strictly shorter, so the first of two prices for one period stays. The amount is not
        // looked at, unlike in purchasableOptionsOf().
        if (!lead || price.period < lead->period)
            lead = price;
    }
    return lead;
}

QString planSummaryOf(const std::string& description)
{
    QStringList lines;
    for (const QString& line : htmlToPlainText(QString::fromStdString(description)).split('\n')) {
        // Trimmed before the emptiness test, so a line of nothing but spaces is dropped too.
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines.join('\n');
}

} // namespace xbpanel
