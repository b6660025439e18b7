#include "app/core/native/charset_transcoder.h"

#include "app/common/background_task.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace core {

namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

std::optional<QByteArray> convert(QByteArray bytes, const std::string& label, Lossy lossy)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter source(ucnv_open(label.c_str(), &status));
    if (U_FAILURE(status))
        return std::nullopt;
    if (std::string(ucnv_getName(source.get(), &status)) == "UTF-8")
        return std::nullopt;
    if (lossy == Lossy::No) {
        ucnv_setToUCallBack(source.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                            &status);
    }
    Converter target(ucnv_open("UTF-8", &status));
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("charset converter: ") + u_errorName(status));
    QByteArray output(bytes.size() * 3 + 16, Qt::Uninitialized);
    char* out = output.data();
    const char* in = bytes.constData();
    ucnv_convertEx(target.get(), source.get(), &out, output.data() + output.size(), &in,
                   bytes.constData() + bytes.size(), nullptr, nullptr, nullptr, nullptr, true, true,
                   &status);
    if (U_FAILURE(status))
        throw std::runtime_error("bytes are not valid " + label + ": " + u_errorName(status));
    output.truncate(out - output.data());
    return output;
}

} // namespace

QCoro::Task<std::optional<QByteArray>> transcodeCharset(QByteArray bytes, QString label,
                                                        Lossy lossy)
{
    co_return co_await common::runInBackground(
        [label = label.trimmed().toStdString(), lossy](QByteArray input) {
            return convert(std::move(input), label, lossy);
        },
        std::move(bytes));
}

} // namespace core
