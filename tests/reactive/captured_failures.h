#pragma once

#include "reactive/failure_report.h"

#include <vector>

// Collects what reaches the failure sink while it lives.
struct CapturedFailures {
    CapturedFailures()
    {
        reactive::setFailureSink(
            [this](const reactive::Failure& failure) { failures.push_back(failure); });
    }
    ~CapturedFailures() { reactive::setFailureSink(nullptr); }
    std::vector<reactive::Failure> failures;
};
