// Every input that ever made a fuzz target fail, kept under tests/regressions/<target>/, is
// run again through the target's own function (the same code the fuzzer runs) and must pass;
// so must the target's seeds, the sample games' files.
#include "fuzz/targets/FuzzTargets.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace {

const QString TestFolder = QStringLiteral(QUAZEL_TEST_GAMES "/..");

QStringList regressionInputs(const FuzzTarget& target)
{
    const QDir inputs(TestFolder + "/regressions/" + target.name);
    QStringList paths;
    for (const QString& name : inputs.entryList(QDir::Files, QDir::Name))
        paths << inputs.filePath(name);
    return paths;
}

// The files of tests/games that the target's seed patterns name, as fuzz/run.sh finds them.
QStringList seedInputs(const FuzzTarget& target)
{
    const QDir games(QStringLiteral(QUAZEL_TEST_GAMES));
    QStringList paths;
    for (const QString& pattern : QString(target.seeds).split(' ', Qt::SkipEmptyParts)) {
        const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern));
        QDirIterator files(games.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (match.match(games.relativeFilePath(path)).hasMatch())
                paths << path;
        }
    }
    return paths;
}

void expectEveryInputPasses(const FuzzTarget& target, const QStringList& paths)
{
    for (const QString& path : paths) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        std::string problem;
        EXPECT_TRUE(target.run(std::string_view(bytes.constData(), std::size_t(bytes.size())), problem))
            << path.toStdString() << ": " << problem;
    }
}

class RegressionReplayTest : public testing::TestWithParam<FuzzTarget> {};

TEST_P(RegressionReplayTest, EveryKeptInputPasses)
{
    const QStringList paths = regressionInputs(GetParam());
    if (paths.isEmpty())
        GTEST_SKIP() << "no input kept for " << GetParam().name;
    expectEveryInputPasses(GetParam(), paths);
}

TEST_P(RegressionReplayTest, EverySeedPasses)
{
    const QStringList paths = seedInputs(GetParam());
    ASSERT_FALSE(paths.isEmpty()) << "no seed for " << GetParam().name;
    expectEveryInputPasses(GetParam(), paths);
}

INSTANTIATE_TEST_SUITE_P(FuzzTargets, RegressionReplayTest, testing::ValuesIn(fuzzTargets),
                         [](const testing::TestParamInfo<FuzzTarget>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
