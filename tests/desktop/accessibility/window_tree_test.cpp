// What a screen reader finds in each window: a top-level window named by its
// caption, every control a player can reach listed with its role and a
// Portuguese name, the pile and the grids each as one picture, and no single
// chip or frame line.
#include "reader_fixture.h"

#include "core/rules.h"
#include "desktop/widgets/chip_shape.h"
#include "desktop/widgets/line_shape.h"
#include "desktop/widgets/window_builder.h"
#include "ui/board_layout.h"
#include "ui/instructions_layout.h"
#include "ui/layout.h"
#include "ui/results_layout.h"
#include "ui/title_layout.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tarvelo::testing {
namespace {

// Each row becomes one run of every WindowTree test. The test field ends up in the generated test
// name, so it has to be unique among the rows and made of letters, digits or underscores; caption
// is UTF-8 and is compared whole.
struct WindowRow {
    const char* test;
    Window window;
    const char* caption;
};

// GoogleTest finds this overload through the namespace of WindowRow and uses it when it prints a
// parameter. Without it a failing row would be reported as a dump of the struct's bytes.
void PrintTo(const WindowRow& row, std::ostream* out)
{
    *out << row.test;
}

// Three of the four rows share a caption, so the caption alone does not tell these windows apart;
// the Window value decides which one is opened.
const WindowRow kWindows[] = {
    {"Title", Window::Title, "Tarvelo"},
    {"Board", Window::Board, "Tarvelo"},
    {"Results", Window::Results, "Form3"},
    {"Instructions", Window::Instructions, "Tarvelo"},
};

class WindowTree : public ReaderTest, public ::testing::WithParamInterface<WindowRow> {};

// The link is checked from both ends: the window has to be found from the application's side, and
// its own parent has to be the application again.
TEST_P(WindowTree, IsATopLevelWindowOfTheApplicationNamedByItsCaption)
{
    QWidget& window = program.Open(GetParam().window);
    // A null result means the application does not list the window, and the later lines
    // dereference the pointer, so the test has to stop here and not merely record a failure.
    QAccessibleInterface* iface = WindowInTree(window);
    ASSERT_NE(iface, nullptr) << "the application does not list the window";
    EXPECT_EQ(iface->role(), QAccessible::Window);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), GetParam().caption);
    EXPECT_FALSE(iface->state().invisible);
    ASSERT_NE(iface->parent(), nullptr);
    EXPECT_EQ(iface->parent()->role(), QAccessible::Application);
}

// Two passes over the same window: the first walks what the accessibility tree lists and keeps
// each object, the second walks the window's real child widgets and looks for the focusable ones
// among those kept. A control left out of the tree shows up only in the second pass.
TEST_P(WindowTree, ListsEveryControlAReaderCanReachWithAName)
{
    QWidget& window = program.Open(GetParam().window);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(iface, nullptr);
    // Objects are kept rather than interfaces, because the second pass starts from widgets and can
    // compare them directly by pointer.
    QObjectList listed;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        ASSERT_NE(child, nullptr) << "child " << i;
        const std::string name = child->object()->objectName().toStdString();
        listed.append(child->object());
        // A reader goes up and down the same tree.
        ASSERT_NE(child->parent(), nullptr) << name;
        EXPECT_EQ(child->parent()->object(), &window) << name;
        // indexOfChild has to undo child(i): the child fetched at 4 must report 4, or a reader
        // stepping to the next or previous sibling would jump or stick.
        EXPECT_EQ(iface->indexOfChild(child), i) << name;
        EXPECT_FALSE(qobject_cast<desktop::widgets::ChipShape*>(child->object())) << name << ": a chip";
        EXPECT_FALSE(qobject_cast<desktop::widgets::LineShape*>(child->object())) << name << ": a line";
        const QAccessible::Role role = child->role();
        // Only buttons, text boxes and pictures are held to having a name here. A child with
        // another role, such as static text, passes even when its name is empty.
        if (role == QAccessible::Button || role == QAccessible::EditableText
            || role == QAccessible::Graphic) {
            EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << name << " has no name";
        }
    }
    // Whatever Tab can reach, a reader can find.
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The test is on the TabFocus bit, so StrongFocus, which contains it, counts, while
        // ClickFocus alone does not. Neither visibility nor the enabled state is looked at, so a
        // control that is greyed out at the moment has to be listed as well.
        if (control->focusPolicy() & Qt::TabFocus) {
            EXPECT_TRUE(listed.contains(control))
                << control->objectName().toStdString() << " takes the focus but is not listed";
        }
    }
}

// The lambda turns a row into the last part of the test name, giving names such as
// Windows/WindowTree.IsATopLevelWindowOfTheApplicationNamedByItsCaption/Title.
INSTANTIATE_TEST_SUITE_P(Windows, WindowTree, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.test); });

// One expected control: where to look, what to look for, and the role and name a reader should
// get. The control field owns its text because one row builds its name with ArrayElement, while
// the others start from constants.
struct ControlRow {
    const char* test;
    Window window;
    std::string control; // designer name, or a chip group's array
    QAccessible::Role role;
    const char* name;
};

void PrintTo(const ControlRow& row, std::ostream* out)
{
    *out << row.test;
}

// The texts belong to a board before its first throw, hence 30 chips in the pile and 0 in both
// grids. A die's heading and its box are both called "Dado 1", so only the role tells them apart.
// The stored face at index 3 is named "Face 4", as the index counts from 0 and the faces from 1;
// it is listed although the board keeps it hidden. The instructions rule keeps its two leading
// spaces, which the comparison does not trim.
const ControlRow kControls[] = {
    {"TitleStart", Window::Title, ui::title::kStartButton, QAccessible::Button, "Começar a jogar"},
    {"TitleLeave", Window::Title, ui::title::kQuitButton, QAccessible::Button, "Sair"},
    {"TitlePicture", Window::Title, ui::title::kPicture, QAccessible::Graphic, "Dois dados vermelhos"},
    {"BoardThrow", Window::Board, ui::board::kThrowButton, QAccessible::Button, "Lançar dados"},
    {"BoardNewMatch", Window::Board, ui::board::kNewMatchButton, QAccessible::Button, "Começar de novo"},
    {"BoardEnd", Window::Board, ui::board::kEndButton, QAccessible::Button, "Acabar Jogo"},
    {"BoardInstructions", Window::Board, ui::board::kInstructionsButton, QAccessible::Button, "Instruções"},
    {"BoardDie1", Window::Board, ui::board::kDie1Box, QAccessible::Graphic, "Dado 1"},
    {"BoardDie2", Window::Board, ui::board::kDie2Box, QAccessible::Graphic, "Dado 2"},
    {"BoardDie1Heading", Window::Board, ui::board::kDie1Heading, QAccessible::StaticText, "Dado 1"},
    {"BoardDifference", Window::Board, ui::board::kDifference, QAccessible::EditableText, "Diferença"},
    {"BoardChips1", Window::Board, ui::board::kPlayer1Chips, QAccessible::EditableText, "Fichas ganhas, 1º jogador"},
    {"BoardChips2", Window::Board, ui::board::kPlayer2Chips, QAccessible::EditableText, "Fichas ganhas, 2º jogador"},
    {"BoardThrows", Window::Board, ui::board::kThrows, QAccessible::EditableText, "N.º total de jogadas"},
    {"BoardChipsLeft", Window::Board, ui::board::kChipsLeft, QAccessible::StaticText, "30"},
    {"BoardPile", Window::Board, ui::board::kPile, QAccessible::Graphic, "Monte: 30 fichas e a vermelha de reserva"},
    {"BoardGrid1", Window::Board, ui::board::kPlayer1Grid, QAccessible::Graphic, "Fichas do 1º jogador: 0"},
    {"BoardGrid2", Window::Board, ui::board::kPlayer2Grid, QAccessible::Graphic, "Fichas do 2º jogador: 0"},
    {"BoardStoredFace", Window::Board, ui::ArrayElement(ui::board::kFaceStore, 3), QAccessible::Graphic,
     "Face 4"},
    {"ResultsWins1", Window::Results, ui::results::kPlayer1Wins, QAccessible::EditableText, "Nº de vitórias, 1º jogador"},
    {"ResultsShare1", Window::Results, ui::results::kPlayer1Frequency, QAccessible::EditableText, "Frequência relativa, 1º jogador"},
    {"ResultsWins2", Window::Results, ui::results::kPlayer2Wins, QAccessible::EditableText, "Nº de vitórias, 2º jogador"},
    {"ResultsShare2", Window::Results, ui::results::kPlayer2Frequency, QAccessible::EditableText, "Frequência relativa, 2º jogador"},
    {"ResultsMatches", Window::Results, ui::results::kMatchesPlayed, QAccessible::EditableText, "Total de Jogadas"},
    {"ResultsLeave", Window::Results, ui::results::kQuitButton, QAccessible::Button, "Sair"},
    {"ResultsHeading", Window::Results, ui::results::kWinsHeading, QAccessible::StaticText, "Nº de vitórias"},
    {"InstructionsRule", Window::Instructions, ui::instructions::kThrowRule, QAccessible::StaticText,
     "  Em cada jogada, lançam-se dois dados:"},
};

class ControlInTree : public ReaderTest, public ::testing::WithParamInterface<ControlRow> {};

TEST_P(ControlInTree, HasItsRoleAndName)
{
    const ControlRow& row = GetParam();
    QWidget& window = program.Open(row.window);
    // The lookup goes through the window's accessibility tree and not its widgets, so a control
    // that exists but is not listed gives null and fails on the next line.
    QAccessibleInterface* child = ChildInTree(window, row.control.c_str());
    ASSERT_NE(child, nullptr) << row.control << " is not listed";
    EXPECT_EQ(child->role(), row.role);
    EXPECT_EQ(child->text(QAccessible::Name).toStdString(), row.name);
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlInTree, ::testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.test); });

// Opens the board for each test and keeps its interface at hand, for checks that need positions on
// the screen or chips that the tree leaves out.
class BoardTree : public ReaderTest {
protected:
    // The centre of a board control, in screen coordinates as a reader asks.
    QPoint Centre(const std::string& name)
    {
        const QWidget& control = desktop::widgets::FindControl(board_, name);
        return control.mapToGlobal(control.rect().center());
    }

    // Members are initialised in the order they are declared, and iface_ is made from board_, so
    // these two must keep their order.
    QWidget& board_ = program.Open(Window::Board);
    QAccessibleInterface* iface_ = QAccessible::queryAccessibleInterface(&board_);
};

TEST_F(BoardTree, APointOnTheChipsFindsTheirPicture)
{
    struct Row {
        std::string at;
        const char* found;
    };
    // A point on a chip has to give the name of the whole array, without an index, and the grid
    // slots 20 and 0 are asked while no chip is shown in them. The row for the count of chips left
    // is the delicate one: with the chips placed as in board_layout_test.cpp, a box around the
    // whole pile runs from 7200 to 9855 twips across and 4080 to 6495 down, and the centre of that
    // label, about 9607 by 4387, falls inside it. The label has to win over the pile there.
    const Row rows[] = {
        {ui::ArrayElement(ui::board::kPile, 15), ui::board::kPile},
        {ui::ArrayElement(ui::board::kPile, kReservePosition), ui::board::kPile},
        {ui::ArrayElement(ui::board::kPlayer1Grid, 20), ui::board::kPlayer1Grid},
        {ui::ArrayElement(ui::board::kPlayer2Grid, 0), ui::board::kPlayer2Grid},
        {ui::board::kChipsLeft, ui::board::kChipsLeft},
        {ui::board::kPlayer1Chips, ui::board::kPlayer1Chips},
    };
    for (const Row& row : rows) {
        const QPoint point = Centre(row.at);
        QAccessibleInterface* found = iface_->childAt(point.x(), point.y());
        ASSERT_NE(found, nullptr) << row.at;
        EXPECT_EQ(found->object()->objectName().toStdString(), row.found) << "at " << row.at;
    }
}

TEST_F(BoardTree, AChipGroupCoversItsChipsShownOrNot)
{
    QAccessibleInterface* grid = ChildInTree(board_, ui::board::kPlayer1Grid);
    ASSERT_NE(grid, nullptr);
    const QRect area = grid->rect();
    // With seven chips to a row and 28 slots, these four are the corners: 0 and 6 end the first
    // row, 21 and 27 the last. An upright rectangle that contains all four contains every slot
    // between them.
    for (const int slot : {0, 6, 21, 27}) {
        const std::string chip = ui::ArrayElement(ui::board::kPlayer1Grid, slot);
        const QWidget& shape = desktop::widgets::FindControl(board_, chip);
        // The chips are hidden on a fresh board, but their geometry still maps to the screen, so
        // the rectangle can be built in the same screen coordinates that grid->rect() uses.
        EXPECT_TRUE(area.contains(QRect(shape.mapToGlobal(QPoint(0, 0)), shape.size()))) << chip;
    }
    EXPECT_EQ(grid->childCount(), 0) << "the chips are no parts of their picture";
}

// Asks the widgets directly instead of going through the window's list. Each must still have an
// interface, and that interface must answer NoRole, so that a client that comes upon the widget by
// another way is told nothing about it.
TEST_F(BoardTree, SingleChipsAndLinesSayTheyAreNothing)
{
    // The sample takes the frame lines, the pile's reserve and one of its ordinary chips, and a
    // grid chip that is hidden at this point, so both shown and hidden shapes are covered.
    std::vector<std::string> names = BoardLines();
    names.push_back(ui::ArrayElement(ui::board::kPile, kReservePosition));
    names.push_back(ui::ArrayElement(ui::board::kPile, kPileChips));
    names.push_back(ui::ArrayElement(ui::board::kPlayer1Grid, 0));
    for (const std::string& name : names) {
        QWidget& control = desktop::widgets::FindControl(board_, name);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&control);
        ASSERT_NE(iface, nullptr) << name;
        EXPECT_EQ(iface->role(), QAccessible::NoRole) << name;
    }
}

} // namespace
} // namespace tarvelo::testing
