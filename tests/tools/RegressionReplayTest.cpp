// Every input that ever made a fuzz target fail, kept under tests/regressions/<target>/, is
// run again through the target's own function (the same code the fuzzer runs) and must pass.
#include "fuzz/targets/FuzzTargets.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace {

class RegressionReplayTest : public testing::TestWithParam<FuzzTarget> {};

TEST_P(RegressionReplayTest, EveryKeptInputPasses)
{
    const FuzzTarget& target = GetParam();
    const QDir inputs(QStringLiteral(QUAZEL_TEST_GAMES "/../regressions/") + target.name);
    const QStringList names = inputs.entryList(QDir::Files, QDir::Name);
    if (names.isEmpty())
        GTEST_SKIP() << "no input kept for " << target.name;
    for (const QString& name : names) {
        QFile file(inputs.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        std::string problem;
        EXPECT_TRUE(target.run(std::string_view(bytes.constData(), std::size_t(bytes.size())), problem))
            << name.toStdString() << ": " << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(FuzzTargets, RegressionReplayTest, testing::ValuesIn(fuzzTargets),
                         [](const testing::TestParamInfo<FuzzTarget>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
