#include "app/models/mitm/mitm_exchange.h"

#include "app/models/common/required_field.h"

#include <QByteArray>

#include <algorithm>

namespace models {

MitmExchangeSummary MitmExchangeSummary::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    MitmExchangeSummary summary = fields().read(json);
    summary.id = readRequired<std::int64_t>(in, "id");
    summary.start = readRequired<DateTime>(in, "start");
    return summary;
}

bool MitmExchangeList::isFinal() const
{
    return closed && std::none_of(exchanges.begin(), exchanges.end(),
                                  [](const auto& exchange) { return exchange.pending; });
}

MitmAction MitmAction::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    MitmAction action = fields().read(json);
    action.kind = readRequired<std::string>(in, "kind");
    return action;
}

MitmExchange MitmExchange::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    MitmExchange exchange = fields().read(json);
    exchange.id = readRequired<std::int64_t>(in, "id");
    exchange.start = readRequired<DateTime>(in, "start");
    return exchange;
}

std::string MitmBody::bytes() const
{
    return QByteArray::fromBase64(QByteArray::fromStdString(data)).toStdString();
}

} // namespace models
