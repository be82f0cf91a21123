// The workbench's resources window, "Resources"; for now it opens empty.
#pragma once

#include <QWidget>

class Resources : public QWidget {
public:
    Resources();

protected:
    void closeEvent(QCloseEvent* event) override;  // closing unloads
};
