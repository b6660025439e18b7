#pragma once

#include "app/core/native/charset_transcoder.h"
#include "app/mitm/mitm_body_reader.h"
#include "app/models/mitm/mitm_body_content.h"
#include "app/models/mitm/mitm_exchange.h"

#include "reactive/async_provider.h"
#include "reactive/notifier.h"
#include "reactive/provider.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// What the core captured of intercepted HTTPS exchanges, read while a screen watches it. With
// interception not built in, nothing is asked of the core: an exchange list is empty and
// final, an exchange or body is none.
namespace providers {

// How often a capture that may still change is read again.
inline constexpr reactive::Milliseconds kMitmCapturePoll{2000};

struct MitmBodyKey {
    std::int64_t id = 0;
    std::string contentType;
    bool response = false;
    friend auto operator<=>(const MitmBodyKey&, const MitmBodyKey&) = default;
};

using MitmCharsetTranscoder =
    std::function<QCoro::Task<std::optional<QByteArray>>(QByteArray, QString, core::Lossy)>;

// The exchanges of one connection, by its id; read again every poll interval until the
// connection closed with nothing pending.
extern const reactive::AsyncFamily<models::MitmExchangeList, std::string> mitmExchangesProvider;
// One exchange; read again every poll interval while it is pending.
extern const reactive::AsyncFamily<std::optional<models::MitmExchange>, std::int64_t>
    mitmExchangeProvider;
// One side of an exchange prepared for display; a charset that cannot be converted leaves the
// content as the reader made it.
extern const reactive::AsyncFamily<std::optional<models::MitmBodyContent>, MitmBodyKey>
    mitmBodyProvider;

// How the body holder turns bodies into contents; the inspector and tests install their own.
struct MitmBodyDecoding {
    mitm::MitmBodyReader reader;
    MitmCharsetTranscoder transcode;
};
// Shared, so that holders compare it by identity.
extern const reactive::Provider<std::shared_ptr<const MitmBodyDecoding>> mitmBodyDecodingProvider;

// The user acknowledged the export warning. Kept for the run, so that it is asked only once.
class MitmExportWarned final : public reactive::Notifier<bool> {
public:
    void acknowledge() { setState(true); }

private:
    bool build(reactive::Ref&) override { return false; }
};
inline const reactive::NotifierProvider<MitmExportWarned> mitmExportWarnedProvider{
    reactive::Lifetime::Kept};

} // namespace providers
