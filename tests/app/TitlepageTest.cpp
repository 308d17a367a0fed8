/*
 * Checks that the title screen's labels are drawn in the palette's text colour, by setting a dark
 * palette and searching the pixels of each label.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPalette>

#include "app/Titlepage.h"
#include "tests/gui/AppFixture.h"

namespace korvela::test {

namespace {

// Whether any pixel of the widget, as drawn, is close to the colour.
bool Shows(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may be off by up to 39, which allows for smoothed letter edges. The
            // test's dark background of 40 differs from black by exactly 40, so it just fails to
            // count as black; a wider tolerance or a darker background would break that check.
            if (std::abs(c.red() - colour.red()) < 40 &&
                std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                return true;
        }
    }
    return false;
}

TEST_F(AppTest, TitleTextsTakeThePalettesTextColourSoADarkThemeKeepsThemReadable) {
    start("sample.dta");
    TfrmTitlepage& title = titlepage(*app);
    QPalette dark = title.palette();
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(250, 250, 250));
    title.setPalette(dark);
    for (QLabel* label : {title.lblTitle, title.lblTaxYear}) {
        EXPECT_TRUE(Shows(label, QColor(250, 250, 250))) << label->text().toStdString();
        EXPECT_FALSE(Shows(label, Qt::black)) << label->text().toStdString();
    }
}

}  // namespace

}  // namespace korvela::test
