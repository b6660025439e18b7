#include "xboard_sdk/core/models/expected_rejection.h"

#include <QRegularExpression>
#include <QString>
#include <QUrl>

#include <map>

namespace xboard {
namespace {

using Texts = std::vector<std::string>;

const std::vector<std::string> kCouponTexts{
    "Invalid coupon",
    "This coupon is no longer available",
    "This coupon has not yet started",
    "This coupon has expired",
    "The coupon code cannot be used for this subscription",
    "The coupon code cannot be used for this period",
    "The coupon can only be used :limit_use_with_user per person",
    "Coupon cannot be empty",
};

const std::map<std::string, Texts>& expectedRejectionTable()
{
    static const std::map<std::string, Texts> table = [] {
        Texts orderSave{
            "Subscription plan does not exist",
            "This payment period cannot be purchased, please choose another period",
            "Current product is sold out",
            "Subscription has expired or no active subscription, unable to purchase Data Reset "
            "Package",
            "This subscription has been sold out, please choose another subscription",
            "This subscription cannot be renewed, please change to another subscription",
            "This subscription has expired, please change to another subscription",
        };
        orderSave.insert(orderSave.end(), kCouponTexts.begin(), kCouponTexts.end());
        orderSave.push_back(
            "You have an unpaid or pending order, please try again later or cancel it");
        orderSave.push_back("Insufficient balance");
        return std::map<std::string, Texts>{
            {"POST /api/v1/passport/auth/login",
             {"Incorrect email or password", "Your account has been suspended"}},
            {"POST /api/v1/passport/auth/register",
             {"Gmail alias is not supported", "You must use the invitation code to register",
              "Email verification code cannot be empty", "Registration has closed",
              "Email suffix is not in the Whitelist", "Email already exists",
              "Incorrect email verification code", "Invalid invitation code",
              "Invalid code is incorrect"}},
            {"POST /api/v1/passport/auth/forget",
             {"Incorrect email verification code", "This email is not registered in the system"}},
            {"POST /api/v1/passport/comm/sendEmailVerify",
             {"Email suffix is not in whitelist",
              "Email verification code has been sent, please request again later",
              "Invalid code is incorrect"}},
            {"POST /api/v1/user/coupon/check", kCouponTexts},
            {"POST /api/v1/user/order/save", orderSave},
            {"POST /api/v1/user/order/checkout",
             {"Order does not exist or has been paid", "Insufficient balance"}},
            {"POST /api/v1/user/order/cancel",
             {"Order does not exist", "You can only cancel pending orders"}},
            {"GET /api/v1/user/order/detail", {"Order does not exist"}},
            {"GET /api/v1/user/order/check", {"Order does not exist"}},
            {"GET /api/v1/user/plan/fetch", {"Subscription plan does not exist"}},
            {"POST /api/v1/user/changePassword", {"The old password is wrong"}},
        };
    }();
    return table;
}

// English text → its forms in English, simplified Chinese, traditional Chinese and Russian.
const std::map<std::string, Texts>& rejectionTranslations()
{
    static const std::map<std::string, Texts> table{
        {"Gmail alias is not supported",
         {"Gmail alias is not supported", "不支持 Gmail 别名邮箱", "不支持 Gmail 別名郵箱",
          "Псевдоним Gmail не поддерживается"}},
        {"You must use the invitation code to register",
         {"You must use the invitation code to register", "必须使用邀请码才可以注册",
          "必須使用邀請碼才可以註冊", "Для регистрации необходимо использовать код приглашения"}},
        {"Email verification code cannot be empty",
         {"Email verification code cannot be empty", "邮箱验证码不能为空", "郵箱驗證碼不能為空",
          "Код подтверждения эл. почты не может быть пустым"}},
        {"Incorrect email or password",
         {"Incorrect email or password", "邮箱或密码错误", "郵箱或密碼錯誤",
          "Неверная эл. почта или пароль"}},
        {"Your account has been suspended",
         {"Your account has been suspended", "该账户已被停止使用", "該賬戶已被停止使用",
          "Ваш аккаунт приостановлен"}},
        {"Registration has closed",
         {"Registration has closed", "本站已关闭注册", "本站已關閉註冊", "Регистрация закрыта"}},
        {"Email suffix is not in the Whitelist",
         {"Email suffix is not in the Whitelist", "邮箱后缀不处于白名单中",
          "郵箱後綴不處於白名單中", "Суффикс эл. почты не в белом списке"}},
        {"Email already exists",
         {"Email already exists", "邮箱已在系统中存在", "郵箱已在系統中存在",
          "Эл. почта уже существует"}},
        {"Incorrect email verification code",
         {"Incorrect email verification code", "邮箱验证码有误", "郵箱驗證碼有誤",
          "Неверный код подтверждения эл. почты"}},
        {"Invalid invitation code",
         {"Invalid invitation code", "邀请码无效", "邀請碼無效",
          "Недействительный код приглашения"}},
        {"Invalid code is incorrect",
         {"Invalid code is incorrect", "验证码有误", "驗證碼有誤", "Неверный код"}},
        {"This email is not registered in the system",
         {"This email is not registered in the system", "该邮箱不存在系统中", "該郵箱不存在系統中",
          "Эта эл. почта не зарегистрирована в системе"}},
        {"Email suffix is not in whitelist",
         {"Email suffix is not in whitelist", "邮箱后缀不在白名单中", "郵箱後綴不在白名單中",
          "Суффикс эл. почты не в белом списке"}},
        {"Email verification code has been sent, please request again later",
         {"Email verification code has been sent, please request again later",
          "验证码已发送，请过一会儿再请求", "驗證碼已發送，請過一會兒再請求",
          "Код подтверждения отправлен, запросите повторно позже"}},
        {"Invalid coupon",
         {"Invalid coupon", "优惠券无效", "優惠券無效", "Недействительный купон"}},
        {"This coupon is no longer available",
         {"This coupon is no longer available", "优惠券已无可用次数", "優惠券已無可用次數",
          "Этот купон больше недоступен"}},
        {"This coupon has not yet started",
         {"This coupon has not yet started", "优惠券还未到可用时间", "優惠券還未到可用時間",
          "Этот купон ещё не начался"}},
        {"This coupon has expired",
         {"This coupon has expired", "优惠券已过期", "優惠券已過期", "Этот купон истёк"}},
        {"The coupon code cannot be used for this subscription",
         {"The coupon code cannot be used for this subscription", "该订阅无法使用此优惠码",
          "該訂閱無法使用此優惠碼", "Код купона не может быть использован для этой подписки"}},
        {"The coupon code cannot be used for this period",
         {"The coupon code cannot be used for this period", "此优惠券无法用于该付款周期",
          "此優惠券無法用於該付款週期", "Код купона не может быть использован для этого периода"}},
        {"The coupon can only be used :limit_use_with_user per person",
         {"The coupon can only be used :limit_use_with_user per person",
          "该优惠券每人只能用 :limit_use_with_user 次",
          "該優惠券每人只能用 :limit_use_with_user 次",
          "Купон можно использовать только :limit_use_with_user раз на человека"}},
        {"Coupon cannot be empty",
         {"Coupon cannot be empty", "优惠券不能为空", "優惠券不能為空",
          "Купон не может быть пустым"}},
        {"Subscription plan does not exist",
         {"Subscription plan does not exist", "订阅计划不存在", "訂閱計劃不存在",
          "Тарифный план не существует"}},
        {"This payment period cannot be purchased, please choose another period",
         {"This payment period cannot be purchased, please choose another period",
          "该订阅周期无法进行购买，请选择其它周期", "該訂閱週期無法進行購買，請選擇其它週期"}},
        {"Current product is sold out",
         {"Current product is sold out", "当前商品已售罄", "當前商品已售罄", "Товар распродан"}},
        {"Subscription has expired or no active subscription, unable to purchase Data Reset "
         "Package",
         {"Subscription has expired or no active subscription, unable to purchase Data Reset "
          "Package",
          "订阅已过期或无有效订阅，无法购买重置包", "訂閱已過期或無有效訂閱，無法購買重置包",
          "Подписка истекла или нет активной подписки, невозможно приобрести пакет сброса "
          "данных"}},
        {"This subscription has been sold out, please choose another subscription",
         {"This subscription has been sold out, please choose another subscription",
          "该订阅已售罄，请更换其它订阅", "該訂閱已售罄，請更換其它訂閱",
          "Эта подписка распродана, выберите другую"}},
        {"This subscription cannot be renewed, please change to another subscription",
         {"This subscription cannot be renewed, please change to another subscription",
          "该订阅无法续费，请更换其它订阅", "該訂閱無法續費，請更換其它訂閱",
          "Эту подписку нельзя продлить, выберите другую"}},
        {"This subscription has expired, please change to another subscription",
         {"This subscription has expired, please change to another subscription",
          "订阅已过期，请更换其它订阅", "訂閱已過期，請更換其它訂閱",
          "Эта подписка истекла, выберите другую"}},
        {"You have an unpaid or pending order, please try again later or cancel it",
         {"You have an unpaid or pending order, please try again later or cancel it",
          "您有未付款或开通中的订单，请稍后再试或将其取消",
          "您有未付款或開通中的訂單，請稍後再試或將其取消",
          "У вас есть неоплаченный или ожидающий заказ, попробуйте позже или отмените его"}},
        {"Insufficient balance",
         {"Insufficient balance", "余额不足", "餘額不足", "Недостаточно средств"}},
        {"Order does not exist or has been paid",
         {"Order does not exist or has been paid", "订单不存在或已支付", "訂單不存在或已支付",
          "Заказ не существует или уже оплачен"}},
        {"Order does not exist",
         {"Order does not exist", "订单不存在", "訂單不存在", "Заказ не существует"}},
        {"You can only cancel pending orders",
         {"You can only cancel pending orders", "只可以取消待支付订单", "只可以取消待支付訂單",
          "Можно отменить только ожидающие заказы"}},
        {"The old password is wrong",
         {"The old password is wrong", "旧密码有误", "舊密碼有誤", "Неверный старый пароль"}},
        {"There are too many password errors, please try again after :minute minutes.",
         {"There are too many password errors, please try again after :minute minutes.",
          "密码错误次数过多，请 :minute 分钟后再试", "密碼錯誤次數過多，請 :minute 分鐘後再試",
          "Слишком много ошибок пароля, попробуйте через :minute минут"}},
        {"Register frequently, please try again after :minute minute",
         {"Register frequently, please try again after :minute minute",
          "注册频繁，请等待 :minute 分钟后再次尝试", "註冊頻繁，請等待 :minute 分鐘後再次嘗試",
          "Регистрация слишком частая, попробуйте через :minute минуту"}},
        {"Reset failed, Please try again later",
         {"Reset failed, Please try again later", "重置失败，请稍后再试", "重置失敗，請稍後再試",
          "Ошибка сброса, попробуйте позже"}},
    };
    return table;
}

const Texts kAuthenticationTexts{"未登录或登陆已过期", "未登录或登录已过期", "Unauthenticated.",
                                 "Unauthenticated", "Token expired"};
const Texts kRateLimitTexts{
    "There are too many password errors, please try again after :minute minutes.",
    "Register frequently, please try again after :minute minute",
    "Reset failed, Please try again later", "Too Many Attempts.", "Too Many Requests"};

bool matchesPlaceholderForm(const QString& message, const QString& form)
{
    static const QRegularExpression placeholder(QStringLiteral(":(?:minute|limit_use_with_user)"));
    QString pattern = QStringLiteral("^");
    qsizetype last = 0;
    auto it = placeholder.globalMatch(form);
    while (it.hasNext()) {
        const auto match = it.next();
        pattern += QRegularExpression::escape(form.mid(last, match.capturedStart() - last));
        pattern += QStringLiteral("\\d{1,6}");
        last = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(form.mid(last)) + QStringLiteral("$");
    return QRegularExpression(pattern).match(message).hasMatch();
}

std::optional<long long> integerCode(const Json& code)
{
    if (code.is_number_integer())
        return code.get<long long>();
    if (code.is_number_float())
        return static_cast<long long>(code.get<double>());
    if (code.is_string()) {
        bool ok = false;
        const long long value = QString::fromStdString(code.get<std::string>()).toLongLong(&ok);
        if (ok)
            return value;
    }
    return std::nullopt;
}

bool isValidationErrors(const Json& errors)
{
    if (!errors.is_object() || errors.empty())
        return false;
    for (const auto& [field, value] : errors.items()) {
        if (!value.is_array() || value.empty())
            return false;
        for (const Json& item : value) {
            if (!item.is_string() || item.get<std::string>().empty())
                return false;
        }
    }
    return true;
}

bool isPresent(const Json& body, const char* key)
{
    return body.contains(key) && !body[key].is_null();
}

} // namespace

bool matchesRejectionMessage(const std::string& message, const std::vector<std::string>& texts)
{
    const QString trimmed = QString::fromStdString(message).trimmed();
    for (const std::string& text : texts) {
        const auto row = rejectionTranslations().find(text);
        const Texts forms = row == rejectionTranslations().end() ? Texts{text} : row->second;
        for (const std::string& form : forms) {
            const QString wide = QString::fromStdString(form);
            if (trimmed == wide)
                return true;
            if (wide.contains(QStringLiteral(":minute")) ||
                wide.contains(QStringLiteral(":limit_use_with_user"))) {
                if (matchesPlaceholderForm(trimmed, wide))
                    return true;
            }
        }
    }
    return false;
}

std::optional<std::string> classifyExpectedRejection(const Json& body, const std::string& method,
                                                     const std::string& path, int status)
{
    if (!body.is_object())
        return std::nullopt;
    if (body.contains("code")) {
        const auto code = integerCode(body["code"]);
        if (code && ((*code >= 500 && *code <= 599) || (*code >= 500000 && *code <= 599999)))
            return std::nullopt;
    }
    for (const char* key : {"exception", "trace", "stack", "stacktrace", "file", "line"}) {
        if (body.contains(key))
            return std::nullopt;
    }
    if (!body.contains("message") || !body["message"].is_string())
        return std::nullopt;
    const std::string message = body["message"].get<std::string>();
    if (QString::fromStdString(message).trimmed().isEmpty())
        return std::nullopt;
    if (isPresent(body, "status") && body["status"] != "fail")
        return std::nullopt;
    if (isPresent(body, "success") && body["success"] != false)
        return std::nullopt;
    if (isPresent(body, "error") || isPresent(body, "data"))
        return std::nullopt;
    const QUrl uri(QString::fromStdString(path));
    if (!uri.isValid())
        return std::nullopt;
    const std::string upperMethod = QString::fromStdString(method).toUpper().toStdString();
    const std::string uriPath = uri.path().toStdString();
    const std::string routeKey = upperMethod + " " + uriPath;
    if (status == 401 || status == 403) {
        const bool restMethod = upperMethod == "GET" || upperMethod == "POST" ||
                                upperMethod == "PUT" || upperMethod == "DELETE";
        if (uriPath.starts_with("/api/v1/user/") && restMethod &&
            matchesRejectionMessage(message, kAuthenticationTexts))
            return "authentication";
    }
    const auto row = expectedRejectionTable().find(routeKey);
    if (row == expectedRejectionTable().end())
        return std::nullopt;
    if (status == 429 && matchesRejectionMessage(message, kRateLimitTexts))
        return "rate_limit";
    if (status == 422 && body.contains("errors") && isValidationErrors(body["errors"]))
        return "validation";
    if ((status == 400 || status == 422) && matchesRejectionMessage(message, row->second))
        return "business_rule";
    return std::nullopt;
}

} // namespace xboard
