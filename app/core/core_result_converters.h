#pragma once

#include "app/models/record/json_codec.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace core {

// Readers of core results. Each throws CoreMethodException "invalid_response" for a value of
// another shape, naming the method.

[[nodiscard]] bool resultBool(const records::Json& value, const std::string& method);
[[nodiscard]] std::string resultText(const records::Json& value, const std::string& method);
[[nodiscard]] records::Json resultObject(const records::Json& value, const std::string& method);
[[nodiscard]] std::vector<records::Json> resultObjectList(const records::Json& value,
                                                          const std::string& method);
[[nodiscard]] std::vector<std::string> resultTexts(const records::Json& value,
                                                   const std::string& method);
// An issue list: items that are not {"index": number, "message": text} are skipped.
[[nodiscard]] std::map<std::int64_t, std::string> resultIssues(const records::Json& value,
                                                               const std::string& method);

template <typename Record>
[[nodiscard]] Record resultRecord(const records::Json& value, const std::string& method)
{
    return Record::fromJson(resultObject(value, method));
}

template <typename Record>
[[nodiscard]] std::vector<Record> resultRecords(const records::Json& value,
                                                const std::string& method)
{
    std::vector<Record> records;
    for (const records::Json& item : resultObjectList(value, method))
        records.push_back(Record::fromJson(item));
    return records;
}

} // namespace core
