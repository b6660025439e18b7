#pragma once

#include "reactive/shared_completer.h"
#include "xboard_sdk/api/interfaces/order_api.h"
#include "xboard_sdk/panels/xboard/apis/xboard_coupon_api.h"
#include "xboard_sdk/panels/xboard/apis/xboard_order_api.h"

#include <memory>
#include <vector>

namespace xboard {

// Orders of one login: the facade builds a new adapter when the session changes, so the kept
// list never crosses a login or logout.
class XBoardOrderAdapter final : public OrderApi {
public:
    explicit XBoardOrderAdapter(HttpService& http) : m_orders(http), m_coupons(http) {}

    QCoro::Task<PaginatedList<OrderModel>> getOrders(bool forceRefresh, int page,
                                                     int pageSize) override;
    QCoro::Task<OrderModel> getOrder(std::string tradeNo) override;
    QCoro::Task<std::string> createOrder(long long planId, std::string period,
                                         std::optional<std::string> couponCode) override;
    QCoro::Task<CheckoutOutcome> checkout(std::string tradeNo, std::string method) override;
    QCoro::Task<bool> cancelOrder(std::string tradeNo) override;
    QCoro::Task<std::optional<CouponModel>> checkCoupon(std::string code, long long planId,
                                                        PlanPeriod period) override;

    // The list of the latest completed refresh, or none.
    [[nodiscard]] const std::optional<std::vector<OrderModel>>& keptList() const { return m_kept; }

private:
    using OrderList = std::vector<OrderModel>;
    QCoro::Task<OrderList> refreshOrders();
    QCoro::Task<OrderList> fetch(long long generation);

    XBoardOrderApi m_orders;
    XBoardCouponApi m_coupons;
    std::optional<OrderList> m_kept;
    std::optional<reactive::SharedCompleter<OrderList>> m_inFlight;
    long long m_generation = 0;
};

} // namespace xboard
