// The title, results and instructions windows against their design sheets:
// caption, client area, border, every control's place, text, font and
// colours, the focus when shown and the tab order.
#include "core/results.h"
#include "tests/desktop/support/layout_check.h"
#include "program_under_test.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace tarvelo::testing {
namespace {

using ui::BorderStyle;
using ui::Rgb;
using ui::System;
using ui::SystemColour;

// The background shared by all the labels of the instructions and by the headings of the results
// window. It is a desktop role, not a fixed colour, so it is compared as a role.
constexpr ui::Colour kButtonFace = ui::System(ui::SystemColour::ButtonFace);
constexpr ui::Colour kTeal = ui::Rgb(0x00C0C0);
constexpr ui::Colour kWhite = ui::Rgb(0xFFFFFF);
// A colour left at its default stands for black, the text colour of every row in this file.
constexpr ui::Colour kBlack{};

// Left, top, width and height are in twips as on the design sheet: the picture's 4215 by 3975 make
// 281 by 265 pixels. The picture has no caption, hence nullptr and 0.
constexpr ExpectedControl kTitleControls[] = {
    {"Picture1", 2400, 240, 4215, 3975, nullptr, 0},
    {"Command1", 1200, 4560, 1935, 735, "Começar a jogar", 12},
    {"Command2", 5880, 4560, 1815, 735, "Sair", 12},
};
constexpr ExpectedColours kTitleColours[] = {
    {"Picture1", kButtonFace, kBlack},
};

// A fresh session: no names, no completed match.
constexpr ExpectedControl kResultsControls[] = {
    {"Label5", 600, 480, 1815, 375, "Nome do jogador", 9.75},
    {"Label3", 2790, 480, 1635, 405, "Nº de vitórias", 9.75},
    {"Label4", 4680, 480, 2175, 375, "Frequência relativa", 11.25},
    {"Label1", 600, 1320, 1815, 735, "", 14.25},
    {"Text1", 2760, 1320, 1575, 735, "0", 14.25},
    {"Text2", 4680, 1320, 2175, 735, "0", 14.25},
    {"Label2", 600, 2400, 1815, 735, "", 14.25},
    {"Text3", 2760, 2400, 1575, 735, "0", 14.25},
    {"Text4", 4680, 2400, 2175, 735, "0", 14.25},
    {"Label6", 600, 3480, 1815, 735, "Total de Jogadas", 9.75},
    {"Text5", 2760, 3480, 1575, 735, "0", 14.25},
    {"Command1", 6120, 4560, 1815, 735, "Sair", 12},
};
// The three column headings are grey, while the players' names and the total's label are teal and
// the text boxes white.
constexpr ExpectedColours kResultsColours[] = {
    {"Label5", kButtonFace, kBlack}, {"Label3", kButtonFace, kBlack},
    {"Label4", kButtonFace, kBlack}, {"Label1", kTeal, kBlack},
    {"Label2", kTeal, kBlack},       {"Label6", kTeal, kBlack},
    {"Text1", kWhite, kBlack},       {"Text2", kWhite, kBlack},
    {"Text3", kWhite, kBlack},       {"Text4", kWhite, kBlack},
    {"Text5", kWhite, kBlack},
};

// Lines of a block overlap by 15 twips, one pixel: Label1 ends at 360 + 495 = 855 and Label7
// starts at 840. Label14 and Label15 do the same sideways, at 1935 and 1920. Moving or resizing
// one row alone therefore opens a gap or widens the overlap. The leading spaces are part of the
// captions.
constexpr ExpectedControl kInstructionsControls[] = {
    {"Label1", 240, 360, 7695, 495, "  As regras do jogo \"Quilmora\" são as seguintes:", 11.25},
    {"Label7", 240, 840, 7695, 495, "  Em cada jogada, lançam-se dois dados:", 11.25},
    {"Label8", 240, 1320, 7695, 495,
     "  - Calcula-se a diferença entre a maior e a menor pontuação;", 11.25},
    {"Label9", 240, 1800, 7695, 495,
     "  - Se a diferença for 0, 1 ou 2 o 1º jogador ganha uma ficha;", 11.25},
    {"Label10", 240, 2280, 7695, 495,
     "  - Se a diferença for 3, 4 ou 5, o 2º jogador ganha duas fichas;", 11.25},
    {"Label3", 240, 2760, 7695, 375,
     "  - O jogo começa com 30 fichas (mais uma de reserva) e termina", 11.25},
    {"Label12", 240, 3120, 7695, 495,
     "    quando acabarem as fichas (30 ou 31, se necessário)", 11.25},
    {"Label5", 240, 3600, 7695, 495, "  - Ganha o jogador que, no final, tiver mais fichas.",
     11.25},
    {"Label6", 240, 4440, 7695, 375, " Trabalho realizado pelos alunos de uma turma do 12.º ano",
     11.25},
    {"Label2", 240, 4800, 7695, 375, " Escola Secundária da nossa cidade", 11.25},
    {"Label4", 240, 5160, 7695, 375, " Disciplina de Matemática", 11.25},
    {"Label11", 240, 5520, 7695, 375, " Com a orientação do professor da disciplina", 11.25},
    {"Label13", 240, 6240, 7695, 375,
     " As regras deste jogo foram retiradas do manual escolar :", 11.25},
    {"Label14", 240, 6600, 1695, 375, " Probabilidades", 11.25, true, true},
    {"Label15", 1920, 6600, 6015, 375, " - de uma equipa de professores, edição escolar", 11.25},
};

// Derives the colour rows from the control rows, so a label added to the instructions table has
// its colours checked without a second list to keep in step.
std::vector<ExpectedColours> AllGrey(std::span<const ExpectedControl> labels)
{
    std::vector<ExpectedColours> rows;
    for (const ExpectedControl& label : labels)
        rows.push_back({label.name, kButtonFace, kBlack});
    return rows;
}

// What one window must look like, together with the way to open it. The tests below run once for
// each sheet.
struct Sheet {
    const char* window;
    // A function instead of a widget, because the sheets are made before the program of any test
    // exists. Lambdas without captures convert to this pointer.
    QWidget& (*open)(ProgramUnderTest&);
    const char* caption;
    int widthTwips;
    int heightTwips;
    // Only a view: the table behind it must outlive the sheet, which the constexpr arrays at
    // namespace scope do. The colours are a vector because AllGrey builds its rows on the spot and
    // something has to own them.
    std::span<const ExpectedControl> controls;
    std::vector<ExpectedColours> colours;
    Qt::Alignment labelAlignment; // of every label of the window
    std::vector<QString> tabOrder;
    const char* focus; // when shown; nullptr: nothing takes the focus
};

// GoogleTest finds this overload through the namespace of Sheet and prints the window's name in
// its messages, in place of the raw bytes of the struct.
void PrintTo(const Sheet& sheet, std::ostream* out)
{
    *out << sheet.window;
}

class WindowSheet : public ::testing::TestWithParam<Sheet> {
protected:
    // Owns the windows that the sheet's open function returns by reference, so they last as long
    // as the test, and each test gets new ones.
    ProgramUnderTest program;
};

TEST_P(WindowSheet, MatchesItsSheet)
{
    const Sheet& sheet = GetParam();
    const QWidget& window = sheet.open(program);

    EXPECT_EQ(window.objectName().toStdString(), sheet.window);
    ExpectClientArea(window, sheet.caption, sheet.widthTwips, sheet.heightTwips);
    ExpectBorder(window, ui::BorderStyle::Sizable);
    EXPECT_TRUE(window.autoFillBackground());
    // The same dark blue is expected behind all three windows, so it is written here and not in
    // the sheet.
    EXPECT_EQ(window.palette().color(window.backgroundRole()), QColor(0x00, 0x00, 0x40));
    ExpectControls(window, sheet.controls);
    ExpectColours(window, sheet.colours);

    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // The mask leaves out the vertical part of the alignment, so the sheet has to state only
        // left or centre.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, sheet.labelAlignment)
            << label->objectName().toStdString();
    }
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter)
            << box->objectName().toStdString();
        // Every text box has the thin 3D border.
        const std::string name = box->objectName().toStdString();
        // ExpectSunkenBorders takes a list of names, so each box is passed as a list of one. The
        // string is kept in a variable because the pointer from c_str() would dangle if it came
        // from a temporary.
        const char* const names[] = {name.c_str()};
        ExpectSunkenBorders(window, names);
    }
}

TEST_P(WindowSheet, TakesTheFocusAndTabsInItsOrder)
{
    const Sheet& sheet = GetParam();
    QWidget& window = sheet.open(program);
    // Opening a sheet does not show every window, and there is no focus to read until the window
    // is shown and active. Hence the wait, which ends the test if it fails.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const QWidget* focus = QApplication::focusWidget();
    // "nothing" stands for a null pointer on both sides, so a window without focus compares as
    // text like the others and no null is read. The instructions window, which has only labels,
    // relies on this.
    EXPECT_EQ(focus ? focus->objectName().toStdString() : "nothing",
              sheet.focus ? sheet.focus : "nothing");
    ExpectTabOrder(window, sheet.tabOrder);
}

// The instructions window has an empty tab order and a null focus, since labels take no focus. In
// the other two the focus starts on Command1, which also comes first in the tab order.
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowSheet,
    ::testing::Values(
        Sheet{"form1", [](ProgramUnderTest& p) -> QWidget& { return p.title(); }, "Tarvelo", 9240,
              6915, kTitleControls,
              {std::begin(kTitleColours), std::end(kTitleColours)}, Qt::AlignHCenter,
              {"Command1", "Command2", "Picture1"}, "Command1"},
        Sheet{"Form3",
              [](ProgramUnderTest& p) -> QWidget& {
                  // As "Acabar Jogo" opens it before any match has ended.
                  p.windows.ShowResults(BuildResults(p.session, "."));
                  // The window has just been filled from a session without names or matches, which
                  // is why its table expects empty name labels and "0" in all five boxes.
                  return p.results();
              },
              "Form3", 8610,
              5895, kResultsControls,
              {std::begin(kResultsColours), std::end(kResultsColours)}, Qt::AlignHCenter,
              {"Command1", "Text1", "Text2", "Text3", "Text4", "Text5"}, "Command1"},
        Sheet{"Form4", [](ProgramUnderTest& p) -> QWidget& { return p.instructions(); }, "Tarvelo",
              8205, 7260, kInstructionsControls, AllGrey(kInstructionsControls), Qt::AlignLeft,
              {}, nullptr}),
    [](const ::testing::TestParamInfo<Sheet>& info) { return std::string(info.param.window); });

// Every line of the instructions reads on one line inside its grey box, in
// the font the desktop really gives for "Comic Sans MS".
TEST(InstructionsWindow, EveryCaptionFitsOnOneLineOfItsBox)
{
    // The window need not be shown: the labels have the sizes the layout gave them, and the font
    // can be measured without painting.
    ProgramUnderTest program;
    const QWidget& window = program.instructions();
    for (const ExpectedControl& row : kInstructionsControls) {
        const auto* label = window.findChild<QLabel*>(QString::fromUtf8(row.name));
        ASSERT_NE(label, nullptr) << row.name;
        // Measures with the label's own font as the desktop resolves it, so a wider substitute for
        // the requested family makes the check fail.
        const QFontMetrics metrics(label->font());
        // The caption is measured as a single line, leading spaces included, against the room
        // inside the label's frame. The widest boxes have 7695 twips, 513 pixels, less the frame;
        // Label14 has only 113.
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
            << row.name;
        // The lowest boxes are 375 twips high, 25 pixels, so a taller font would be cut off there
        // first.
        EXPECT_LE(metrics.height(), label->contentsRect().height()) << row.name;
    }
}

} // namespace
} // namespace tarvelo::testing
