#include "editor/ScriptPrint.h"

#include "editor/WinCode.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/GamePath.h"
#include "platform/Printers.h"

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

}  // namespace

bool ScriptPrint::prepare(const std::string& scriptFile)
{
    if (printers().currentDeviceName().isEmpty()) {
        failure_ = "I can't print the script: no printer has been chosen!";
        return false;
    }
    if (printers().printsToFile())
        return dialogs().saveFileName("Save Print Output As", suggestedPdf(scriptFile),
                                      QStringLiteral("PDF Document (*.pdf)"), file_);
    return true;
}

bool ScriptPrint::print(const std::string& text, const QString& face)
{
    QStringList lines = Cp1252::toShownText(text + "\r\n").split(QLatin1Char('\n'));
    lines.removeLast();  // what follows the one line break: nothing
    return printers().printDocument(lines, face, file_, failure_);
}
