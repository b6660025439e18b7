/*
 * Checks that encodeYaml, awaited as a task, gives the same text as a direct toYaml call for a map
 * with a number and a list.
 */
#include "app/common/yaml_encoding.h"

#include "app/models/record/yaml_writer.h"

#include "tests/support/await_task.h"

#include <gtest/gtest.h>

namespace {

TEST(YamlEncoding, WritesOnAWorkerWhatTheWriterWrites)
{
    const records::Json configuration = {{"mixed-port", 7890},
                                         {"proxies", records::Json::array({{{"name", "a"}}})}};
    EXPECT_EQ(test_support::resultOf(common::encodeYaml(configuration)),
              records::toYaml(configuration));
}

} // namespace
