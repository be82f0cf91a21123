// The program's look: scroll bar thumbs that stand out from their track, and labels that
// never take a text for markup.
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

int lightness(const QImage& image, QPoint at)
{
    return image.pixelColor(at).lightness();
}

// The workbench's speed slider at its design value: the thumb at the right end.
TEST(WindowStyleTest, TheThumbStandsOutFromItsTrack)
{
    QScrollBar bar(Qt::Horizontal);
    bar.setGeometry(0, 0, 177, 20);
    bar.setRange(10, 1800);
    bar.setValue(1800);
    const QImage shown = bar.grab().toImage();
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = option.sliderValue = bar.value();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    option.subControls = QStyle::SC_All;
    const QRect thumb = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
    const QRect track = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &bar);
    ASSERT_GT(thumb.left(), track.left() + 4);
    const int trackShade = lightness(shown, QPoint(track.left() + 2, track.center().y()));
    const int shadow = lightness(shown, QPoint(thumb.center().x(), thumb.bottom()));
    const int face = lightness(shown, thumb.center());
    EXPECT_GE(trackShade - shadow, 80) << "the thumb's lower edge against the track";
    EXPECT_GE(face - trackShade, 20) << "the thumb's face against the track";
}

TEST(WindowStyleTest, ALabelShowsMarkupAsItIs)
{
    QLabel label("IF <A> <op> <B> { ... }ELSE{ ... }IF");
    label.ensurePolished();
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

}  // namespace
