#pragma once

#include "xboard_sdk/api/models/coupon_data.h"
#include "xboard_sdk/api/models/order_model.h"
#include "xboard_sdk/api/models/plan_model.h"

#include <QCoroTask>

#include <optional>
#include <string>

namespace xboard {

class OrderApi {
public:
    virtual ~OrderApi() = default;
    // Fetches the whole list and cuts the page from it; total is the list's length.
    virtual QCoro::Task<PaginatedList<OrderModel>> getOrders(bool forceRefresh, int page,
                                                             int pageSize) = 0;
    virtual QCoro::Task<OrderModel> getOrder(std::string tradeNo) = 0;
    // The new order's trade number.
    virtual QCoro::Task<std::string> createOrder(long long planId, std::string period,
                                                 std::optional<std::string> couponCode) = 0;
    virtual QCoro::Task<CheckoutOutcome> checkout(std::string tradeNo, std::string method) = 0;
    virtual QCoro::Task<bool> cancelOrder(std::string tradeNo) = 0;
    // None when the panel refuses the coupon.
    virtual QCoro::Task<std::optional<CouponModel>> checkCoupon(std::string code, long long planId,
                                                                PlanPeriod period) = 0;
};

} // namespace xboard
