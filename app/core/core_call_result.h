#pragma once

#include "app/core/core_codes.h"
#include "app/models/record/coded_exception.h"
#include "app/models/record/result.h"

#include <QCoroTask>

#include <exception>
#include <type_traits>

namespace core {

// A core call as a value: what it returned, or the failure it ended in, for callers that branch
// on a failed call instead of reporting it. The error keeps the failure's code and its full text
// (what()), which is what such callers show or log. A failure without a code can only have come
// from reading the reply, so it takes "invalid_response".
template <typename T>
QCoro::Task<records::Result<T>> callResult(QCoro::Task<T> call)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(call);
            co_return records::Result<T>();
        } else {
            co_return records::Result<T>(co_await std::move(call));
        }
    } catch (const records::CodedException& failure) {
        co_return records::Result<T>::failure(failure.code(), failure.what());
    } catch (const std::exception& failure) {
        co_return records::Result<T>::failure(codes::kInvalidResponse, failure.what());
    }
}

} // namespace core
