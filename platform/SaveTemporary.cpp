#include "platform/SaveTemporary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace SaveTemporary {

namespace {
const QString Marker = QStringLiteral(".quazel-save.");
constexpr int RandomLength = 6;
constexpr char RandomLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
}  // namespace

QString nameFor(const QString& fileName)
{
    QString name = '.' + fileName + Marker;
    for (int i = 0; i < RandomLength; ++i)
        name += QLatin1Char(RandomLetters[QRandomGenerator::global()->bounded(int(sizeof RandomLetters) - 1)]);
    return name;
}

bool isSaveTemporary(const QString& fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\..+\\.quazel-save\\.[A-Za-z0-9]{%1}$").arg(RandomLength),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(fileName).hasMatch();
}

void removeStale(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({'*' + Marker + '*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QFileInfo info(dir.filePath(name));
        if (isSaveTemporary(name) && info.isFile() && !info.isSymLink())
            QFile::remove(info.filePath());
    }
}

}  // namespace SaveTemporary
