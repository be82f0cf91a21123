// Runs the qzrun executable of this build and keeps what it printed and returned.
#pragma once

#include <QProcess>
#include <QStringList>

#include <string>

struct QzrunResult {
    int exitCode = -1;  // also when qzrun did not finish normally
    std::string out;
    std::string err;
};

// The line qzrun prints after every usage error.
inline const std::string qzrunUsage =
    "usage: qzrun [--steps N] [--seed S] [--frames] [--events] [--lines] "
    "[--key STEP:down|up:CODE] [--show-map] [--png FILE] GAME_FOLDER\n";

inline QzrunResult runQzrun(const QStringList& arguments)
{
    QProcess process;
    process.start(QUAZEL_QZRUN, arguments);
    QzrunResult result;
    const bool finished = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    if (finished)
        result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();  // a crash report too
    return result;
}
