#include "shell/Properties.h"

#include "platform/Forms.h"
#include "platform/Twips.h"

Properties::Properties()
{
    setObjectName("Properties");
    setWindowTitle("Game Properties");
    resize(twips(6015), twips(3195));
}

void Properties::closeEvent(QCloseEvent*)
{
    Forms::unload(*this);
}
