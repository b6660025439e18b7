/*
 * Converts bytes in a named charset to UTF-8 with ICU, away from the calling thread.
 * transcodeCharset moves its arguments into one Transcoding, and the background job unpacks it for
 * convert. An empty answer tells the caller to keep its bytes, while a failed conversion throws
 * CodedFailure through the awaited task.
 */
#include "app/core/native/charset_transcoder.h"

#include "app/core/core_codes.h"
#include "app/models/record/coded_failure.h"
#include "reactive/run_in_background.h"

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
    // ICU's canonical name is compared, not the label, so spellings such as "utf8" are caught as
    // well.
    if (std::string_view(ucnv_getName(source.get(), &status)) == "UTF-8")
        return std::nullopt;
    // ICU's default callback substitutes invalid sequences, so only the strict mode has to replace
    // it.
    if (lossy == Lossy::No) {
        ucnv_setToUCallBack(source.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                            &status);
    }
    // Through UTF-16, which ICU sizes for us: at most one code unit per input byte.
    std::u16string text(std::size_t(bytes.size()) + 1, u'\0');
    // The extra unit holds the terminating NUL: three ASCII bytes get a buffer of four and a
    // length of 3.
    const int32_t length = ucnv_toUChars(source.get(), text.data(), int32_t(text.size()),
                                         bytes.constData(), int32_t(bytes.size()), &status);
    // ICU calls do nothing once status holds a failure, so this check also covers setting the
    // callback.
    if (U_FAILURE(status))
        throw records::CodedFailure(core::codes::kCharsetInvalid,
                                    "bytes are not valid " + label + ": " + u_errorName(status));
    return QString::fromUtf16(text.data(), length).toUtf8();
}

struct Transcoding {
    QByteArray bytes;
    std::string label;
    Lossy lossy;
};

} // namespace

QCoro::Task<std::optional<QByteArray>> transcodeCharset(QByteArray bytes, QString label,
                                                        Lossy lossy)
{
    co_return co_await reactive::runInBackground(
        [](Transcoding job) { return convert(std::move(job.bytes), job.label, job.lossy); },
        Transcoding{std::move(bytes), label.trimmed().toStdString(), lossy});
}

} // namespace core
