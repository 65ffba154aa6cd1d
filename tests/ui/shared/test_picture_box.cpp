/*
 * Tests PictureBox, a shown widget whose DrawSurface paints into an image that the tests read back
 * pixel by pixel. Each test gets a 200 x 100 box from the fixture and passes drawing functions to
 * Draw. A resize followed by processing events makes the box run its kept drawings again at the
 * new size. The tests check pixels, call counts, scale values and text measures in user units.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <stdexcept>
#include <utility>

#include "model/model.h"
#include "shared/picture_box.h"

using namespace tavrik;
using namespace tavrik::ui;

namespace {

// Reads the painted image itself, so checks see what was drawn rather than what the surface
// reports.
QColor At(const PictureBox& p, int x, int y) { return p.Image().pixelColor(x, y); }

class Picture : public ::testing::Test {
protected:
    void SetUp() override {
        pic.resize(200, 100);
        pic.show();
        // Waits for exposure so the image already has the widget's size before anything is drawn;
        // the next line checks that size.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pic));
        ASSERT_EQ(pic.Image().size(), QSize(200, 100));
    }
    PictureBox pic;
};

// A beam-sketch style scale: x 0..20000 mm over the width, y upwards from
// -500 to +500 over the height; a filled red block from x 5000 to 10000 and
// y 0 to 250 must cover pixels 50..100 across and 25..50 down.
TEST_F(Picture, UserScaleWithYUpwardsMapsFiguresOntoPixels) {
    pic.Draw([](DrawSurface& s) {
        s.SetBackColour(Rgb(255, 255, 255));
        s.Clear();
        // Width 20000 over 200 pixels gives 100 units per pixel; height -1000 over 100 pixels
        // makes y grow upwards. For example, y = 250 lands at (500 - 250) / 10 = 25 pixels down, y
        // = 0 at 50, and x = 5000 at 50 across.
        s.SetScale(0, 500, 20000, -1000);
        s.SetForeColour(Rgb(255, 0, 0));
        s.SetFillColour(Rgb(255, 0, 0));
        s.SetFilled(true);
        s.Rectangle(5000, 0, 10000, 250);
    });
    // Pixel (75, 37) is x = 7500 and y = 500 - 370 = 130, which lies inside the block.
    EXPECT_EQ(At(pic, 75, 37), QColor(255, 0, 0));
    EXPECT_EQ(At(pic, 75, 60), QColor(255, 255, 255));  // below y = 0
    EXPECT_EQ(At(pic, 40, 37), QColor(255, 255, 255));  // left of x = 5000
    EXPECT_DOUBLE_EQ(pic.Surface().ScaleWidth(), 20000);
    EXPECT_DOUBLE_EQ(pic.Surface().ScaleHeight(), -1000);
}

TEST_F(Picture, KeepsItsDrawingsAndDrawsThemAgainAtANewSize) {
    auto block = [](DrawSurface& s) {
        s.Clear();
        s.SetScale(0, 0, 10, 10);
        s.SetForeColour(Rgb(0, 0, 255));
        s.SetFillColour(Rgb(0, 0, 255));
        s.SetFilled(true);
        s.Rectangle(0, 0, 5, 5);  // the top-left quarter
    };
    pic.Draw(block);
    // The 10 x 10 scale over 200 x 100 puts the quarter at pixels 0..100 across and 0..50 down; at
    // 400 x 300 it spans 0..200 and 0..150.
    EXPECT_EQ(At(pic, 90, 40), QColor(0, 0, 255));
    EXPECT_EQ(At(pic, 110, 40), QColor(255, 255, 255));
    pic.resize(400, 300);
    QCoreApplication::processEvents();
    ASSERT_EQ(pic.Image().size(), QSize(400, 300));
    EXPECT_EQ(At(pic, 190, 140), QColor(0, 0, 255));
    EXPECT_EQ(At(pic, 210, 160), QColor(255, 255, 255));

    pic.Clear();
    pic.resize(200, 100);
    QCoreApplication::processEvents();
    // After Clear nothing is kept, so the resize repaints only the background.
    EXPECT_EQ(At(pic, 50, 25), QColor(255, 255, 255));
}

TEST_F(Picture, ADrawingThatClearsReplacesTheEarlierOnes) {
    int first = 0, second = 0, third = 0;
    pic.Draw([&](DrawSurface& s) { ++first; s.Clear(); });
    pic.Draw([&](DrawSurface&) { ++second; });  // drawn over the first
    pic.Draw([&](DrawSurface& s) { ++third; s.Clear(); });
    // The resize replays drawings from the last one that clears: the third runs again and the
    // first two do not.
    pic.resize(300, 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 2);
}

TEST_F(Picture, TextExtentsAreInUserUnits) {
    DrawSurface& s = pic.Surface();
    s.SetFont("Liberation Sans", 10);
    s.ResetScale();
    const double wPixels = s.TextWidth("Beam Data (mm/kN)");
    const double hPixels = s.TextHeight("Beam Data (mm/kN)");
    ASSERT_GT(wPixels, 20);
    ASSERT_GT(hPixels, 5);
    // 20000 units over 200 pixels and 1000 over 100 give the factors the expectations multiply by.
    s.SetScale(0, 0, 20000, -1000);  // 100 units per pixel across, 10 down
    EXPECT_NEAR(s.TextWidth("Beam Data (mm/kN)"), wPixels * 100, 1e-6);
    EXPECT_NEAR(s.TextHeight("Beam Data (mm/kN)"), hPixels * 10, 1e-6);
    // Two lines of text measure twice the height of one.
    EXPECT_NEAR(s.TextHeight("a\nb"), 2 * hPixels * 10, 1e-6);
}

TEST_F(Picture, DrawingFontsAreTheInstalledTwinsOfArial) {
    auto& s = static_cast<PainterSurface&>(pic.Surface());
    // An empty name falls back to Liberation Sans, the same as Arial.
    for (const auto& [asked, installed] : {std::pair{"Arial", "Liberation Sans"},
                                           std::pair{"Arial Narrow", "Liberation Sans Narrow"},
                                           std::pair{"", "Liberation Sans"}}) {
        s.SetFontName(asked);
        EXPECT_EQ(QFontInfo(s.CurrentFont()).family(), QString::fromLatin1(installed)) << asked;
    }
    // The narrow cut is narrower: the numbers of the diagrams need it.
    s.SetFont("Arial", 9);
    const double wide = s.TextWidth("My=-123.4  L=4500 mm");
    s.SetFontName("Arial Narrow");
    EXPECT_LT(s.TextWidth("My=-123.4  L=4500 mm"), 0.9 * wide);
}

TEST_F(Picture, AFailingDrawingIsNotKeptAndTheWindowGoesOn) {
    int calls = 0;
    pic.Draw([&](DrawSurface& s) {
        ++calls;
        s.Line(0, 0, 10, 10);
        // The exception must not escape Draw, and the drawing is not run again on the resize.
        throw std::out_of_range("Subscript out of range");
    });
    pic.resize(260, 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
}

TEST_F(Picture, AScaleWithoutExtentIsIgnored) {
    DrawSurface& s = pic.Surface();
    s.SetScale(0, 0, 100, 50);
    // A zero width is ignored and the previous scale stays; the drawing calls that follow are
    // expected to run without failing.
    s.SetScale(0, 0, 0, 50);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 100);
    s.Line(0, 0, 100, 50);  // draws without failing
    s.Circle(50, 25, 10);
    s.Ellipse(50, 25, 10, 5);
    s.Polygon({{0, 0}, {10, 0}, {10, 10}});
    s.DrawText(10, 10, "Vk = 30");
}

}  // namespace
