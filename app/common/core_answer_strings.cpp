#include "app/common/core_answer_strings.h"

namespace common {

std::vector<std::string> coreAnswerStrings(const records::Json& answer)
{
    return records::decodeJson<std::vector<std::string>>(answer);
}

} // namespace common
