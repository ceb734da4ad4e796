// The window builder: every row of a layout lands as the control it names,
// where the row puts it, with its font, colours and place in the tab order.
#include "desktop/widgets/window_builder.h"

#include "demo_layout.h"
#include "tests/desktop/support/keyboard.h"
#include "tests/desktop/support/layout_check.h"
#include "desktop/widgets/chip_shape.h"
#include "desktop/widgets/line_shape.h"
#include "desktop/widgets/picture_frame.h"
#include "desktop/widgets/twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tarvelo::testing {
namespace {

using ui::Rgb;
using ui::System;
using ui::SystemColour;

// Googletest constructs the fixture anew for each test, so every test gets its own window. A test
// may clear the text box or enable a button without another test seeing the change. The pointer
// owns the window, and Qt deletes the controls along with it.
class WindowBuilderTest : public ::testing::Test {
protected:
    std::unique_ptr<QWidget> window_ = desktop::widgets::BuildWindow(DemoLayout());
};

TEST_F(WindowBuilderTest, WindowHasItsCaptionClientAreaAndBorder)
{
    EXPECT_EQ(window_->objectName(), "Demo");
    ExpectClientArea(*window_, "Demonstração: ç ã é ê ó º", 7200, 5400);
    ExpectBorder(*window_, ui::BorderStyle::Sizable);
    EXPECT_TRUE(window_->autoFillBackground());
    // The three values are red, green and blue in that order, so this is a dark blue: only the
    // blue channel is set, to 64 of 255.
    EXPECT_EQ(window_->palette().color(window_->backgroundRole()), QColor(0x00, 0x00, 0x40));
    EXPECT_FALSE(window_->isVisible()) << "built windows wait to be shown";
}

// Builds a window from five fields and adds no control rows, so the border is checked apart from
// the demo layout. The suite has its own name because googletest does not let TEST and TEST_F
// share one.
TEST(WindowBuilderBorderTest, FixedSingleWindowCannotBeResizedNorMaximised)
{
    ui::WindowSpec sheet;
    sheet.name = "Fixed";
    sheet.caption = "Tarvelo";
    sheet.clientWidth = 10245;
    sheet.clientHeight = 8805;
    sheet.border = ui::BorderStyle::FixedSingle;
    const auto window = desktop::widgets::BuildWindow(sheet);
    ExpectClientArea(*window, "Tarvelo", 10245, 8805);
    ExpectBorder(*window, ui::BorderStyle::FixedSingle);
}

TEST_F(WindowBuilderTest, ControlsLandWhereTheirRowsPutThemWithTheirFonts)
{
    // Position and size are in twips, the unit of the layout rows. Rows without text give nullptr
    // and a font size of 0. Two captions carry marks that Qt may interpret: the ampersand in
    // Command2 and the tags in Label4 have to come through as typed.
    const ExpectedControl rows[] = {
        {"Command1", 120, 240, 1935, 735, "Lançar dados", 9.75},
        {"Command2", 120, 1200, 1935, 735, "Sair & voltar", 12},
        {"Label1", 2280, 240, 1455, 495, "Dado 1", 9.75},
        {"Label2", 120, 2160, 3615, 375, "  Nº de vitórias, à esquerda", 11.25, true, true},
        {"Label3", 2280, 1200, 735, 615, "30", 18},
        {"Label4", 120, 2640, 3615, 735, "<b>Zé</b> & Ninguém, com um nome que não cabe numa linha",
         14.25, false},
        {"Text1", 3120, 1200, 855, 735, "5", 14.25},
        {"Picture1", 4200, 240, 1215, 1215, nullptr, 0},
        {"Picture2", 5640, 240, 1215, 1500, nullptr, 0},
        {"ImgDados(0)", 5640, 0, 1140, 1140, nullptr, 0},
        {"Shape1(0)", 4200, 3960, 495, 495, nullptr, 0},
        {"Shape1(5)", 5400, 3960, 495, 495, nullptr, 0},
        {"Shape2(0)", 6600, 4800, 495, 495, nullptr, 0},
    };
    ExpectControls(*window_, rows);
}

TEST_F(WindowBuilderTest, EachKindBecomesItsWidgetWithItsFocusAndState)
{
    struct Row {
        const char* name;
        const char* className;
        Qt::FocusPolicy focus;
        bool enabled;
        bool hidden;
    };
    const Row rows[] = {
        {"Command1", "QPushButton", Qt::StrongFocus, true, false},
        {"Command2", "QPushButton", Qt::StrongFocus, false, false},
        {"Label1", "QLabel", Qt::NoFocus, true, false},
        {"Text1", "QLineEdit", Qt::StrongFocus, true, false},
        {"Picture1", "tarvelo::desktop::widgets::PictureFrame", Qt::TabFocus, true, false},
        {"Picture2", "tarvelo::desktop::widgets::PictureFrame", Qt::NoFocus, true, false},
        {"ImgDados(0)", "tarvelo::desktop::widgets::PictureFrame", Qt::NoFocus, true, true},
        {"Shape1(0)", "tarvelo::desktop::widgets::ChipShape", Qt::NoFocus, true, false},
        {"Shape1(5)", "tarvelo::desktop::widgets::ChipShape", Qt::NoFocus, true, true},
        {"Line1", "tarvelo::desktop::widgets::LineShape", Qt::NoFocus, true, false},
    };
    for (const Row& row : rows) {
        const QWidget& control = desktop::widgets::FindControl(*window_, row.name);
        // The meta-object gives the run-time class with its namespaces, which is why the frame,
        // chip and line rows spell them out. EXPECT_STREQ compares the characters; EXPECT_EQ on
        // two C strings would compare their addresses.
        EXPECT_STREQ(control.metaObject()->className(), row.className) << row.name;
        EXPECT_EQ(control.focusPolicy(), row.focus) << row.name;
        EXPECT_EQ(control.isEnabled(), row.enabled) << row.name;
        // isHidden reads the control's own state. isVisible would be false for every row here,
        // because a child is not visible until its window has been shown.
        EXPECT_EQ(control.isHidden(), row.hidden) << row.name;
    }
}

TEST_F(WindowBuilderTest, ButtonsAreNeverDefaultAndHaveNoShortcut)
{
    for (const char* name : {demo::kButton, demo::kDisabledButton}) {
        const auto& button = desktop::widgets::Control<QPushButton>(*window_, name);
        // A default or auto-default button can be clicked by Enter in a dialog, so a key press
        // could act on a button the player did not choose.
        EXPECT_FALSE(button.autoDefault()) << name;
        EXPECT_FALSE(button.isDefault()) << name;
        // Qt reads an ampersand in a button's text as marking a shortcut letter. The caption "Sair
        // & voltar" would therefore gain a shortcut if it reached the button unescaped.
        EXPECT_TRUE(button.shortcut().isEmpty()) << name;
    }
}

TEST_F(WindowBuilderTest, ButtonClicksByMouseAndBySpaceWhenFocused)
{
    auto& button = desktop::widgets::Control<QPushButton>(*window_, demo::kButton);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    // QTest sends a press and a release to the button itself, so the window need not be on screen.
    // One mouse click and one Space give the count of 2.
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);

    auto& disabled = desktop::widgets::Control<QPushButton>(*window_, demo::kDisabledButton);
    // The disabled button counts into the same variable, so a click that got through would raise
    // it from 2 to 3.
    QObject::connect(&disabled, &QPushButton::clicked, [&clicks] { ++clicks; });
    QTest::mouseClick(&disabled, Qt::LeftButton);
    EXPECT_EQ(clicks, 2) << "a disabled button raises no click";
}

TEST_F(WindowBuilderTest, LabelsWrapAndShowTypedTextAsPlainText)
{
    const auto& centred = desktop::widgets::Control<QLabel>(*window_, demo::kWrappingLabel);
    EXPECT_TRUE(centred.wordWrap());
    // With Qt's default of automatic detection, "<b>Zé</b>" would be taken as rich text and lose
    // its tags.
    EXPECT_EQ(centred.textFormat(), Qt::PlainText);
    // The flags are compared whole, so the vertical half counts too: a QLabel left alone centres
    // its text vertically, and both labels here must start at the top.
    EXPECT_EQ(centred.alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_EQ(desktop::widgets::Control<QLabel>(*window_, demo::kLeftLabel).alignment(),
              Qt::AlignLeft | Qt::AlignTop);
    // heightForWidth gives the height the wrapped text needs at the label's present width. If the
    // caption stayed on one line, that would be no more than the font's line height.
    EXPECT_GT(centred.heightForWidth(centred.width()), QFontMetrics(centred.font()).height())
        << "the caption wraps onto a second line";
}

TEST_F(WindowBuilderTest, TextBoxIsCentredSingleLineWhiteWithBlackText)
{
    auto& edit = desktop::widgets::Control<QLineEdit>(*window_, demo::kTextBox);
    EXPECT_EQ(edit.alignment(), Qt::AlignCenter);
    EXPECT_TRUE(edit.hasFrame());
    EXPECT_FALSE(edit.isReadOnly());
    // Base is the palette role behind the text of a line edit and Text is the role of the text
    // itself; Window and WindowText would not describe the field.
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(Qt::black));
    // Text1 starts out holding "5", so without this the typed name would be added to the old text
    // and the comparison below would fail.
    edit.clear();
    TypeText(edit, "Zé");
    EXPECT_EQ(edit.text(), "Zé");
}

TEST_F(WindowBuilderTest, ColoursAreFixedOrTheDesktopsRoles)
{
    const ExpectedColours rows[] = {
        {"Label1", ui::Rgb(kTeal), {}},
        {"Label2", ui::System(ui::SystemColour::ButtonFace), {}},
        {"Label3", ui::System(ui::SystemColour::ActiveCaptionText), {}},
        {"Label4", ui::Rgb(kTeal), ui::System(ui::SystemColour::WindowText)},
        {"Picture1", ui::System(ui::SystemColour::HighlightText), {}},
        {"Picture2", ui::System(ui::SystemColour::ButtonFace), {}},
        {"Text1", ui::Rgb(0xFFFFFF), {}},
    };
    ExpectColours(*window_, rows);

    // The return type is written out because a lambda would otherwise return by value, and a
    // widget cannot be copied.
    const auto chip = [this](int index) -> const desktop::widgets::ChipShape& {
        return desktop::widgets::Control<desktop::widgets::ChipShape>(*window_, ui::ArrayElement(demo::kChipRow, index));
    };
    // fromRgb takes red, green and blue from the number and ignores its alpha bits, so the
    // expected colour is opaque even when the constant has none.
    EXPECT_EQ(chip(0).fillColour(), QColor::fromRgb(kRed));
    EXPECT_EQ(chip(1).fillColour(), QColor::fromRgb(kBlue));
}

TEST_F(WindowBuilderTest, LinesJoinTheirEndPoints)
{
    // The four lines close a rectangle, each starting where the one before ends. Line3 runs right
    // to left and Line4 bottom to top, so end points with a smaller second coordinate are covered
    // as well.
    const ExpectedLine rows[] = {
        {"Line1", 4080, 3840, 6000, 3840, kFrameTeal},
        {"Line2", 6000, 3840, 6000, 4560, kFrameTeal},
        {"Line3", 6000, 4560, 4080, 4560, kFrameTeal},
        {"Line4", 4080, 4560, 4080, 3840, kFrameTeal},
    };
    ExpectLines(*window_, rows);
    const auto& line = desktop::widgets::Control<desktop::widgets::LineShape>(*window_, demo::kBackwardLine);
    // A level line has the same y at both ends and an upright one the same x, yet its widget must
    // be at least one pixel thick: an empty rectangle contains no point. The end points are in the
    // same coordinates as geometry(), those of the parent.
    EXPECT_TRUE(line.geometry().contains(line.from()));
    EXPECT_TRUE(line.geometry().contains(line.to()));
    EXPECT_TRUE(line.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(WindowBuilderTest, TabVisitsFocusableControlsByTabIndexSkippingDisabledOnes)
{
    ExpectTabOrder(*window_, {"Text1", "Picture1", "Command1"});
    // Command2 keeps its place in the chain while disabled, so enabling it puts it between
    // Picture1 and Command1 and not at the end.
    desktop::widgets::FindControl(*window_, demo::kDisabledButton).setEnabled(true);
    ExpectTabOrder(*window_, {"Text1", "Picture1", "Command2", "Command1"});
}

TEST_F(WindowBuilderTest, ShownWindowGivesTheFocusToTheFirstTabStopAndTabMovesOn)
{
    window_->show();
    QApplication::setActiveWindow(window_.get());
    // Activation arrives through the window system after show() returns. Until then there may be
    // no focus widget, so the test stops here if the window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "Text1");
    for (const char* next : {"Picture1", "Command1", "Text1"}) {
        // The focus widget is read again on each turn, as every Tab moves it. The last turn
        // expects Text1 again: from the last tab stop the focus goes round to the first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), next);
    }
}

TEST_F(WindowBuilderTest, LayoutPictureIsShownCutOffAtTheBoxSize)
{
    const auto& title = desktop::widgets::Control<desktop::widgets::PictureFrame>(*window_, demo::kTitleBox);
    EXPECT_FALSE(title.picture().isNull());
    // The frame holds the picture uncut and wider than its inner area, while the next check finds
    // the box still at the size its row gives. Neither one is fitted to the other.
    EXPECT_GT(title.picture().width(), title.contentsRect().width()) << "larger than its box";
    EXPECT_EQ(title.size(), desktop::widgets::TwipsToPixelSize(1215, 1500));
    const auto& store =
        desktop::widgets::Control<desktop::widgets::PictureFrame>(*window_, ui::ArrayElement(demo::kFaceStore, 0));
    EXPECT_EQ(store.picture().size(), QSize(72, 72));
    EXPECT_EQ(store.frameWidth(), desktop::widgets::kBorder3dPixels);
}

TEST_F(WindowBuilderTest, ControlArrayElementsAreNamedWithTheirIndex)
{
    EXPECT_EQ(ui::ArrayElement("Shape1", 3), "Shape1(3)");
    EXPECT_EQ(ui::ArrayElement("ImgDados", 0), "ImgDados(0)");
    EXPECT_EQ(desktop::widgets::FindControl(*window_, ui::ArrayElement("Shape1", 3)).objectName(),
              "Shape1(3)");
}

using WindowBuilderDeathTest = WindowBuilderTest;

// EXPECT_DEATH runs its statement in a child process, so the abort leaves this test's window
// intact, and matches the pattern against what the child writes to standard error. Googletest runs
// suites whose names end in DeathTest before the others.
TEST_F(WindowBuilderDeathTest, AskingForAnAbsentOrMistypedControlAborts)
{
    EXPECT_DEATH((void)desktop::widgets::FindControl(*window_, "Command9"), "no control Command9");
    // Elements of a control array exist only under their indexed names, such as "Shape1(0)", so
    // the bare name finds nothing.
    EXPECT_DEATH((void)desktop::widgets::FindControl(*window_, "Shape1"), "no control Shape1");
    EXPECT_DEATH((void)desktop::widgets::Control<QLabel>(*window_, "Command1"), "Command1 is a QPushButton");
}

} // namespace
} // namespace tarvelo::testing
