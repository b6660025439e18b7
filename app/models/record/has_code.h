#pragma once

#include "app/models/record/code_entry.h"
#include "app/models/record/coded_exception.h"

#include <exception>

namespace records {

// True when failure is coded with entry, its owner included: a peer may relay a code that
// another registry lists too. For callers that branch on what failed.
[[nodiscard]] inline bool hasCode(const std::exception_ptr& failure, const CodeEntry& entry)
{
    try {
        std::rethrow_exception(failure);
    } catch (const CodedException& coded) {
        return coded.code() == entry.code && coded.owner() == entry.owner;
    } catch (...) {
        return false;
    }
}

} // namespace records
