/*
 * Moves the value into a background worker, which turns it into YAML text while the calling
 * coroutine stays suspended.
 */
#include "app/common/yaml_encoding.h"

#include "app/models/record/yaml_writer.h"
#include "reactive/run_in_background.h"

namespace common {
namespace {

std::string writeYaml(records::Json value)
{
    return records::toYaml(value);
}

} // namespace

QCoro::Task<std::string> encodeYaml(records::Json value)
{
    co_return co_await reactive::runInBackground(&writeYaml, std::move(value));
}

} // namespace common
