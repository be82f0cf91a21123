// The workbench's properties window, "Game Properties"; for now it opens empty.
#pragma once

#include <QWidget>

class Properties : public QWidget {
public:
    Properties();

protected:
    void closeEvent(QCloseEvent* event) override;  // closing unloads
};
