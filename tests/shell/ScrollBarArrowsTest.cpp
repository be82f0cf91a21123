// Every scroll bar of the program draws its arrows as the style does on its usual colours:
// a window's own colours (the resources window's white labels) must not reach them.
#include "fakes/OpenWorkbench.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A long script, so that the editor shows both its scroll bars.
std::string longScript()
{
    std::vector<std::string> lines = endlessGame;
    for (int i = 0; i < 60; ++i)
        lines.push_back("; " + std::string(200, 'x'));
    return scriptText(lines);
}

// The insides of the two arrow buttons (their borders follow the window's colour).
std::vector<QImage> arrows(QScrollBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.subControls = QStyle::SC_All;
    const QImage shown = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<QImage> insides;
    for (const QStyle::SubControl arrow : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
        const QRect button = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, &bar);
        insides.push_back(shown.copy(button.adjusted(2, 2, -2, -2)));
    }
    return insides;
}

// The bar drawn again on the application's colours, at its size and setting.
std::vector<QImage> usualArrows(const QScrollBar& bar)
{
    QScrollBar usual(bar.orientation());
    usual.setPalette(QApplication::palette());
    usual.resize(bar.size());
    usual.setRange(bar.minimum(), bar.maximum());
    usual.setPageStep(bar.pageStep());
    usual.setValue(bar.value());
    usual.setEnabled(bar.isEnabled());
    return arrows(usual);
}

TEST(ScrollBarArrowsTest, EveryScrollBarDrawsItsArrowsInTheUsualColours)
{
    OpenWorkbench bench(longScript());
    GameEditor& workbench = bench.window();
    workbench.ResWindowButton->click();
    workbench.PropWindowButton->click();
    workbench.SpyWindowButton->click();
    for (int i = 0; i < 40; ++i)
        Forms::get<SpyWindow>().addHistoryLine("0001 a traced line");
    Forms::get<QuazelMain>().show();
    QCoreApplication::processEvents();

    int looked = 0;
    for (QWidget* window : std::vector<QWidget*>{&Forms::get<QuazelMain>(), &workbench, &bench.editor(),
                                                 &Forms::get<Resources>(), &Forms::get<Properties>(),
                                                 &Forms::get<SpyWindow>()}) {
        for (QScrollBar* bar : window->findChildren<QScrollBar*>()) {
            if (!bar->isVisibleTo(window))
                continue;
            ++looked;
            EXPECT_TRUE(arrows(*bar) == usualArrows(*bar))
                << window->objectName().toStdString() << "/" << bar->objectName().toStdString();
        }
    }
    EXPECT_GE(looked, 7) << "the launcher's, the slider, the editor's two, Resources', Properties', History's";
}

}  // namespace
