#include "shell/Resources.h"

#include "platform/Twips.h"
#include "shell/Forms.h"

Resources::Resources()
{
    setObjectName("Resources");
    setWindowTitle("Resources");
    resize(twips(6150), twips(4740));
}

void Resources::closeEvent(QCloseEvent*)
{
    Forms::unload(*this);
}
