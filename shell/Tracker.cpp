#include "shell/Tracker.h"

#include "platform/Forms.h"
#include "platform/Placement.h"
#include "platform/ScreenText.h"
#include "platform/Twips.h"

Tracker::Tracker() : QWidget(nullptr, Qt::Tool), lastgood(new QLabel("Label1", this))
{
    setObjectName("Tracker");
    setWindowTitle("Tracker");
    // A tool window would not keep the program alive; this one does while it is open.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(twips(5130), twips(300));
    Placement::place(*this);
    lastgood->setObjectName("lastgood");
    lastgood->setGeometry(rect());
}

void Tracker::setLastGood(const std::string& text)
{
    lastgood->setText(ScreenText::label(text));
    lastgood->repaint();
}

void Tracker::closeEvent(QCloseEvent*)
{
    Forms::unload(*this);
}
