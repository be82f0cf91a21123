// qzparser: the parser's test window on its own. Type a script file's path (relative to
// the working directory or absolute), Parse it, and see the first parse error, if any, in
// the parse-error window; Gotoline puts the caret on a line by number.
#include "shell/Form1.h"
#include "tools/DeveloperWindow.h"

int main(int argc, char* argv[])
{
    return DeveloperWindow::run<Form1>(argc, argv);
}
