#include "app/mitm/mitm_exchange_rules.h"

#include "app/mitm/mitm_module_reader.h"
#include "app/models/mitm/mitm_body_text.h"

#include <QString>

namespace mitm {

std::vector<MitmExchangeMenuItem> mitmExchangeMenuItems(bool pending, std::int64_t responseSize,
                                                        std::int64_t status)
{
    using Item = MitmExchangeMenuItem;
    std::vector<Item> items{Item::CopyLink, Item::CopyAsCurl, Item::CopyRequest};
    if (status != 0)
        items.push_back(Item::CopyResponse);
    if (!pending && responseSize > 0)
        items.push_back(Item::CopyResponseBody);
    items.push_back(Item::ExportHar);
    items.push_back(Item::AddRejectRule);
    if (!pending && status != 0)
        items.push_back(Item::AddMapLocalRule);
    return items;
}

std::string mitmRuleValue(std::string_view value)
{
    const QString text = QString::fromUtf8(value.data(), qsizetype(value.size()));
    const bool needsQuotes =
        text.isEmpty() || text.contains(u'"') ||
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
    if (!needsQuotes)
        return std::string(value);
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string mitmRejectRule(const models::MitmExchange& exchange)
{
    const std::string& url = exchange.originalUrl.empty() ? exchange.url : exchange.originalUrl;
    return mitmRuleValue(urlPattern(url)) + " reject";
}

std::string mapLocalRule(const std::string& url, const std::string& contentType,
                         const std::optional<std::string>& fileName, std::int64_t status)
{
    std::string line = mitmRuleValue(urlPattern(url));
    line += " data-type=" + std::string(fileName ? "file" : "text");
    line += " data=" + mitmRuleValue(fileName.value_or(""));
    if (status > 200 && status <= 999)
        line += " status-code=" + std::to_string(status);
    if (!contentType.empty())
        line += " header=" + mitmRuleValue("Content-Type:" + contentType);
    return line;
}

std::string mapLocalFileName(const std::string& url, const std::set<std::string>& resourceNames)
{
    return models::bodyFileName(
        url, [&](const std::string& name) { return resourceNames.contains(name); });
}

std::string formatMillis(std::int64_t milliseconds)
{
    if (milliseconds < 1000)
        return std::to_string(milliseconds) + " ms";
    return QString::number(double(milliseconds) / 1000.0, 'f', 1).toStdString() + " s";
}

std::string withModuleRule(const std::string& text, std::string_view section, std::string_view line)
{
    return insertModuleLine(text, section, line).value_or(text);
}

} // namespace mitm
