#include "app/features/editor/relaxed_yaml.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <string>
#include <vector>

namespace {

using features::editor::EditorSchema;

struct Case {
    const char* name;
    EditorSchema root;
    std::string input;
    std::string expected;
};

// Fragments as users paste them, and the top-level keys each must read back with.
struct Mangled {
    const char* name;
    EditorSchema root;
    std::string input;
    std::vector<std::string> keys;
};

const std::vector<Mangled>& mangledCorpus()
{
    static const std::vector<Mangled> corpus{
        {"tab indentation", EditorSchema::Config, "dns:\n\tenable: true\n\tipv6: false\n", {"dns"}},
        {"ideographic spaces and a full-width colon",
         EditorSchema::Dns,
         "\u3000enable\uFF1Atrue\n\u3000listen: 0.0.0.0:1053\n",
         {"enable", "listen"}},
        {"no-break spaces",
         EditorSchema::Ntp,
         "\u00A0\u00A0enable: true\n\u00A0\u00A0port: 123\n",
         {"enable", "port"}},
        {"full-width commas in a list",
         EditorSchema::Dns,
         "nameserver: 1.1.1.1\uFF0C8.8.8.8, 9.9.9.9\n",
         {"nameserver"}},
        {"upper-case keys",
         EditorSchema::Sniffer,
         "ENABLE: true\nForce-Domain: a.com, b.com\n",
         {"enable", "force-domain"}},
        {"a leading section header",
         EditorSchema::Dns,
         "dns:\n  enable: true\n  ipv6: true\n",
         {"enable", "ipv6"}},
        {"key and value without a space",
         EditorSchema::Config,
         "mixed-port:7890\nallow-lan:true\n",
         {"mixed-port", "allow-lan"}},
        {"a group with a comma list of proxies",
         EditorSchema::ProxyGroup,
         "name: auto\ntype: url-test\nproxies: a, b, @c\n",
         {"name", "type", "proxies"}},
        {"list items without a space",
         EditorSchema::ProxyGroup,
         "name: pick\nproxies:\n-DIRECT\n- 'q'\n- it's\n",
         {"name", "proxies"}},
    };
    return corpus;
}

std::vector<std::string> keysOf(const nlohmann::ordered_json& map)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : map.items())
        keys.push_back(key);
    return keys;
}

} // namespace

TEST(RelaxedYaml, RepairsFragmentsAgainstTheSchema)
{
    const Case cases[] = {
        {"full-width header, colon and comma under dns", EditorSchema::Dns,
         "DNS\uFF1A\n  Enable: true\n  nameserver: 10.0.0.1\uFF0C10.0.0.2\n",
         "enable: true\nnameserver:\n  - 10.0.0.1\n  - 10.0.0.2\n"},
        {"re-indentation under config", EditorSchema::Config,
         "dns:\n    enable: true\ntun:\n      stack: system\n",
         "dns:\n  enable: true\ntun:\n  stack: system\n"},
        {"key:value gets its space", EditorSchema::Config, "port:7890\n", "port: 7890\n"},
        {"a value with colons is not split", EditorSchema::Config, "server:1.2.3.4:80\n",
         "server:1.2.3.4:80\n"},
        {"list items are quoted only when needed", EditorSchema::ProxyGroup,
         "proxies:\n- a: b: c\n- it's\n- @x\n- 'q'\n",
         "proxies:\n  - 'a: b: c'\n  - it's\n  - '@x'\n  - 'q'\n"},
        {"policy list items move to the block", EditorSchema::ProxyGroup,
         "proxies:\n      - x\n - y\n", "proxies:\n  - x\n  - y\n"},
        {"comments and blank lines are dropped", EditorSchema::Ntp,
         "# time\n\nenable: true # on\n\n", "enable: true # on\n"},
        {"a leading list item is tried as a key", EditorSchema::ProxyGroup, "- name: auto\n",
         "name: auto\n"},
        {"free keys take the map's item", EditorSchema::Config, "hosts:\n  'a.com': 1.2.3.4\n",
         "hosts:\n  'a.com': 1.2.3.4\n"},
        {"nothing at all still ends with a line break", EditorSchema::Dns, "", "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(features::editor::relaxYaml(c.input, c.root), c.expected);
    }
}

TEST(RelaxedYaml, LeavesRootsThatAreNotMappings)
{
    EXPECT_EQ(features::editor::relaxYaml("- DOMAIN,a.com,DIRECT\n", EditorSchema::Rules),
              std::nullopt);
    EXPECT_EQ(features::editor::relaxYaml("ss://abc\n", EditorSchema::ShareLinks), std::nullopt);
}

TEST(RelaxedYaml, MangledFragmentsReadBackWithYamlCpp)
{
    for (const Mangled& m : mangledCorpus()) {
        SCOPED_TRACE(m.name);
        const auto relaxed = features::editor::relaxYaml(m.input, m.root);
        ASSERT_TRUE(relaxed);
        YAML::Node document;
        ASSERT_NO_THROW(document = YAML::Load(*relaxed)) << *relaxed;
        ASSERT_TRUE(document.IsMap()) << *relaxed;
        std::vector<std::string> keys;
        for (const auto& entry : document)
            keys.push_back(entry.first.as<std::string>());
        EXPECT_EQ(keys, m.keys) << *relaxed;
    }
}

// The second reader is js-yaml, pinned in tests/node and installed by scripts/setup.sh.
TEST(RelaxedYaml, MangledFragmentsReadBackWithJsYaml)
{
    const QString node = QStandardPaths::findExecutable("node");
    ASSERT_FALSE(node.isEmpty()) << "node is not on PATH; scripts/setup.sh installs it";
    const QString readerDir = QStringLiteral(PELAXON_NODE_READER_DIR);
    ASSERT_TRUE(QFile::exists(readerDir + "/node_modules/js-yaml/package.json"))
        << "run scripts/setup.sh (npm ci in tests/node)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList arguments{readerDir + "/read_yaml.js"};
    const auto& corpus = mangledCorpus();
    for (std::size_t i = 0; i < corpus.size(); ++i) {
        const QString path = dir.filePath(QString::number(i) + ".yaml");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(
            *features::editor::relaxYaml(corpus[i].input, corpus[i].root)));
        arguments << path;
    }
    QProcess process;
    process.start(node, arguments);
    ASSERT_TRUE(process.waitForFinished(60'000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const auto documents =
        nlohmann::ordered_json::parse(process.readAllStandardOutput().toStdString());
    ASSERT_EQ(documents.size(), corpus.size());
    for (std::size_t i = 0; i < corpus.size(); ++i) {
        SCOPED_TRACE(corpus[i].name);
        ASSERT_TRUE(documents[i].is_object()) << documents[i].dump();
        EXPECT_EQ(keysOf(documents[i]), corpus[i].keys);
    }
}
