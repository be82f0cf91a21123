#include "editor/ScriptPrint.h"

#include "editor/WinCode.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/GamePath.h"
#include "platform/Printers.h"

#include <QFileInfo>

namespace {

QString suggestedPdf(const std::string& scriptFile)
{
    std::string folder;
    std::string name;
    WinCode::SplitPath(scriptFile, folder, name);
    QString path;
    if (!GamePath::resolveGameFile(folder + "code.pdf", path))
        path = GamePath::programDirectory() + QStringLiteral("/code.pdf");
    return path;
}

// The save dialog, and what the platform's save dialogs do after it: a name without an
// extension gets ".pdf" (a folder stays as named, and its write fails), and a file already
// there is replaced only when the user says so; No asks for another name.
bool choosePdfFile(const QString& suggested, QString& file)
{
    const std::string title = "Save Print Output As";
    QString start = suggested;
    for (;;) {
        QString chosen;
        if (!dialogs().saveFileName(title, start, QStringLiteral("PDF Document (*.pdf)"), chosen))
            return false;
        const QFileInfo named(chosen);
        if (!named.fileName().contains(QLatin1Char('.')) && !named.isDir())
            chosen += QStringLiteral(".pdf");
        const QFileInfo target(chosen);
        if (!GamePath::existsOnDisk(chosen) || target.isDir()
            || dialogs().yesNo(Cp1252::fromUnicode(target.fileName())
                                   + " already exists.\r\nDo you want to replace it?",
                               title)) {
            file = chosen;
            return true;
        }
        start = chosen;
    }
}

}  // namespace

bool ScriptPrint::prepare(const std::string& scriptFile)
{
    if (printers().currentDeviceName().isEmpty()) {
        failure_ = "I can't print the script: no printer has been chosen!";
        return false;
    }
    if (printers().printsToFile())
        return choosePdfFile(suggestedPdf(scriptFile), file_);
    return true;
}

bool ScriptPrint::print(const std::string& text, const QString& face)
{
    QStringList lines = Cp1252::toShownText(text + "\r\n").split(QLatin1Char('\n'));
    lines.removeLast();  // what follows the one line break: nothing
    return printers().printDocument(lines, face, file_, failure_);
}
