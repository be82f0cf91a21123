// Every input that ever made a fuzz target fail, kept under tests/regressions/<target>/ with
// at least one chosen input for each target, is run again through the target's own function
// (the same code the fuzzer runs) and must pass; so must the target's seeds, the sample
// games' files.
#include "fuzz/targets/FuzzTargets.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// A failure names the target, not the bytes of its record.
void PrintTo(const FuzzTarget& target, std::ostream* out)
{
    *out << target.name;
}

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

// Every target keeps at least one input, so that no replay is skipped.
TEST_P(RegressionReplayTest, EveryKeptInputPasses)
{
    const QStringList paths = regressionInputs(GetParam());
    ASSERT_FALSE(paths.isEmpty()) << "no input kept in tests/regressions/" << GetParam().name;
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
