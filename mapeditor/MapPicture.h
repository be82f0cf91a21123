// A picture box of the map editor: it shows an image the model keeps and draws on, inside
// an optional sunken border.
#pragma once

#include <QImage>
#include <QWidget>

class MapPicture : public QWidget {
public:
    MapPicture(QWidget* parent, const char* name, const QImage& image, int border);

    const QImage& image;
    const int border;

protected:
    void paintEvent(QPaintEvent* event) override;
};
