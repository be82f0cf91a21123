// The checkpoint window: a small tool window at the screen's top left whose one label
// shows the last checkpoint text the program passed.
#pragma once

#include <QLabel>
#include <QWidget>

#include <string>

class Tracker : public QWidget {
public:
    Tracker();

    QLabel* lastgood;

    // Shown at once, not at the next repaint.
    void setLastGood(const std::string& text);

protected:
    void closeEvent(QCloseEvent* event) override;  // closing unloads
};
