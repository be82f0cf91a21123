// The map editor's window, opened from the launcher; it lives on its own, apart from the
// launcher and the workbench. It holds no controls yet.
#pragma once

#include <QWidget>

class MapEditor : public QWidget {
public:
    MapEditor();  // Form_Load

protected:
    void closeEvent(QCloseEvent* event) override;  // closing unloads
};
