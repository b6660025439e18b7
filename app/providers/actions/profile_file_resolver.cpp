#include "app/providers/actions/profile_file_resolver.h"

#include "app/common/safe_file_write.h"
#include "app/core/core_handler_interface.h"
#include "app/models/record/yaml_writer.h"
#include "app/presentation/age_secret_key_required_exception.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "reactive/run_in_background.h"

#include <QFile>

#include <string_view>

namespace providers {
namespace {

constexpr std::string_view kAgeArmorBegin = "-----BEGIN AGE ENCRYPTED FILE-----";

struct Rewrite {
    QString path;
    std::string text;
};

void rewrite(Rewrite replacement)
{
    common::writeFileSafely(replacement.path, QByteArray::fromStdString(replacement.text));
}

struct ProxiesDocument {
    QString path;
    std::vector<records::Json> proxies;
};

void writeProxiesDocument(ProxiesDocument document)
{
    records::Json root = records::Json::object();
    root["proxies"] = records::Json(std::move(document.proxies));
    rewrite({document.path, records::toYaml(root)});
}

} // namespace

bool isAgeEncryptedFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(static_cast<qint64>(kAgeArmorBegin.size()));
    return std::string_view(head.constData(), static_cast<std::size_t>(head.size())) ==
           kAgeArmorBegin;
}

QCoro::Task<std::optional<std::string>>
ProfileFileResolver::resolveProfileFile(QString path, std::string ageSecretKey)
{
    core::CoreHandlerInterface& core = coreHandlerOf(m_container);
    if (isAgeEncryptedFile(path)) {
        if (ageSecretKey.empty())
            throw presentation::AgeSecretKeyRequiredException();
        auto decrypting = core.configDecrypt(path.toStdString(), std::move(ageSecretKey));
        std::string text = co_await std::move(decrypting);
        Rewrite decrypted{path, std::move(text)};
        co_await reactive::runInBackground(&rewrite, std::move(decrypted));
    }
    auto validating = core.configValidate(path.toStdString());
    const std::optional<std::string> message = co_await std::move(validating);
    if (!message)
        co_return std::nullopt;
    std::vector<records::Json> proxies;
    try {
        auto converting = core.proxyConvert(path.toStdString());
        proxies = co_await std::move(converting);
    } catch (const std::exception&) {
        co_return shownRejection(*message);
    }
    if (proxies.empty())
        co_return shownRejection(*message);
    ProxiesDocument document{path, std::move(proxies)};
    co_await reactive::runInBackground(&writeProxiesDocument, std::move(document));
    auto revalidating = core.configValidate(path.toStdString());
    const std::optional<std::string> converted = co_await std::move(revalidating);
    if (!converted)
        co_return std::nullopt;
    co_return shownRejection(*converted);
}

std::string ProfileFileResolver::shownRejection(const std::string& coreReason) const
{
    return presentation::configRejectedText(coreReason, dialogsOf(m_container).words());
}

} // namespace providers
