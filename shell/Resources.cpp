#include "shell/Resources.h"

#include "platform/Forms.h"
#include "platform/Twips.h"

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
