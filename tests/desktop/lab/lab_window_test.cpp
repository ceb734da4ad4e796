// The lab's window: the lab's view in tables, a simulation run by keyboard
// alone off the window's thread with the same numbers as the lab's own,
// a cancel that leaves nothing half done, the class's tally typed in and
// its groups' table, kept in the settings, and the watched matches and many
// classes drawn.
#include "desktop/desktop_lab.h"

#include "desktop/settings_groups_keeping.h"
#include "lab/match_odds.h"
#include "lab/simulation.h"
#include "ui/class_groups_view.h"
#include "ui/lab_names.h"
#include "ui/lab_view.h"
#include "ui/rule_names.h"
#include "ui/watch_pictures.h"
#include "tests/support/lab_sections.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvelo::desktop {
namespace {

namespace names = ui::lab_window;
using testing::SectionOf;

// Looks through all the window's descendants for both the object name and the widget type, so a
// name given to another kind of widget counts as not found. Callers use names the window is
// expected to have.
template <typename Widget>
Widget& Find(QWidget& window, const char* name)
{
    auto* widget = window.findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
}

// The table as its cells read, the first column and every row included.
ui::LabTable Read(const QTableWidget& table)
{
    ui::LabTable read;
    // The caption is taken from the accessible name, so comparing captions also checks what a
    // screen reader would say for the table.
    read.caption = table.accessibleName().toStdString();
    for (int row = 0; row < table.rowCount(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells.push_back(table.item(row, column)->text().toStdString());
        // Rows are gathered in table order, so a later comparison covers their order as well as
        // their text.
        read.rows.push_back(cells);
    }
    for (int column = 0; column < table.columnCount(); ++column)
        read.columns.push_back(table.horizontalHeaderItem(column)->text().toStdString());
    return read;
}

// Returns a copy because the tests pass tables that exist only within the same expression.
std::vector<std::vector<std::string>> Rows(const ui::LabTable& table) { return table.rows; }

class LabWindowTest : public ::testing::Test {
protected:
    LabWindowTest()
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Tab from wherever the focus is until it reaches the control, as a
    // keyboard user would; fails if it never does.
    void TabTo(QWidget& control)
    {
        // Sixty presses is the limit, so a control that Tab cannot reach ends in a failure instead
        // of an endless loop.
        for (int presses = 0; presses < 60 && QApplication::focusWidget() != &control; ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A failed assertion leaves only this helper. The calling code goes on, so later failures
        // in the same test may follow from this one.
        ASSERT_EQ(QApplication::focusWidget(), &control) << control.objectName().toStdString();
    }

    void TypeInto(QLineEdit& field, const QString& text)
    {
        TabTo(field);
        // Selecting the old text first makes the typing replace it; otherwise the digits would be
        // added to whatever the field already held.
        field.selectAll();
        QTest::keyClicks(&field, text);
    }

    QString Status() { return Find<QLabel>(window, names::kStatus).text(); }

    DesktopLab lab{","};
    QWidget& window = lab.window;
    // What a window without a run or a class tally should show. It is built by LabViewOf directly,
    // not read from the window, so it serves as an independent expectation.
    ui::LabView view = ui::LabViewOf({lab::AnalyseMatch(), {}, std::nullopt, std::nullopt}, ",");
};

TEST_F(LabWindowTest, ShowsTheViewInTablesWithTheirCaptions)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("O jogo é justo?"));
    const auto& pairs = Find<QTableWidget>(window, names::kPairs);
    const ui::LabTable shown = Read(pairs);
    const ui::LabTable& expectedPairs = SectionOf<ui::LabTable>(view, names::kPairs);
    EXPECT_EQ(shown.caption, expectedPairs.caption);
    EXPECT_EQ(shown.rows, expectedPairs.rows);
    // The first die's face is a cell of its row, so a reader reading the row says it.
    EXPECT_EQ(shown.columns, expectedPairs.columns);
    EXPECT_FALSE(pairs.verticalHeader()->isVisible());
    ASSERT_EQ(expectedPairs.colours.size(), 36u);
    for (std::size_t i = 0; i < expectedPairs.colours.size(); ++i) {
        const QTableWidgetItem* item = pairs.item(static_cast<int>(i / 6), static_cast<int>(i % 6) + 1);
        EXPECT_EQ(item->background().color().rgb() & 0xFFFFFF, expectedPairs.colours[i].background) << i;
        EXPECT_EQ(item->foreground().color().rgb() & 0xFFFFFF, expectedPairs.colours[i].foreground) << i;
    }
    for (const auto& [name, table] : {std::pair{names::kOdds, &SectionOf<ui::LabTable>(view, names::kOdds)},
                                      {names::kThrows, &SectionOf<ui::LabTable>(view, names::kThrows)}}) {
        const ui::LabTable read = Read(Find<QTableWidget>(window, name));
        EXPECT_EQ(read.caption, table->caption) << name;
        EXPECT_EQ(read.columns, table->columns) << name;
        EXPECT_EQ(read.rows, table->rows) << name;
    }
    // Where a new user starts: the number of matches to simulate.
    EXPECT_EQ(QApplication::focusWidget(), &Find<QLineEdit>(window, names::kMatches));
    EXPECT_FALSE(Find<QSvgWidget>(window, names::kPlot).isVisibleTo(&window)) << "no plot before a run";
    // Alone, the lab has no game to offer.
    EXPECT_FALSE(Find<QLabel>(window, names::kGameLine).isVisibleTo(&window));
    EXPECT_FALSE(Find<QPushButton>(window, names::kUseGame).isVisibleTo(&window));
}

// Once round the window by Tab, before and after a run: every stop is a
// control a screen reader has a name for, none one it passes in silence.
TEST_F(LabWindowTest, EveryTabStopHasANameToSay)
{
    const auto goRound = [] {
        QWidget* const first = QApplication::focusWidget();
        ASSERT_NE(first, nullptr);
        int stops = 0;
        do {
            QWidget* const stop = QApplication::focusWidget();
            QAccessibleInterface* const reading = QAccessible::queryAccessibleInterface(stop);
            ASSERT_NE(reading, nullptr);
            EXPECT_FALSE(reading->text(QAccessible::Name).isEmpty())
                << stop->metaObject()->className() << " " << stop->objectName().toStdString();
            QTest::keyClick(stop, Qt::Key_Tab);
        } while (QApplication::focusWidget() != first && ++stops < 80);
        EXPECT_LT(stops, 80) << "Tab never came back round";
    };
    goRound();
    TypeInto(Find<QLineEdit>(window, names::kMatches), QStringLiteral("100"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Find<QPushButton>(window, names::kRun).isEnabled(); }, 60'000));
    goRound();
}

TEST_F(LabWindowTest, KeyboardAloneRunsASimulationWithTheLabsOwnNumbers)
{
    TypeInto(Find<QLineEdit>(window, names::kMatches), QStringLiteral("20000"));
    TypeInto(Find<QLineEdit>(window, names::kSeed), QStringLiteral("2026"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto& run = Find<QPushButton>(window, names::kRun);
    EXPECT_FALSE(run.isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.isEnabled(); }, 60'000));
    EXPECT_EQ(Status(), QStringLiteral("Simulação acabada."));

    // The same run, played by the lab directly.
    const auto result = lab::Simulate({.matches = 20'000, .seed = 2026, .threads = 1,
                                       .checkpoints = ui::LabCheckpoints(20'000), .cancel = nullptr, .progress = {}});
    const ui::LabView expected =
        ui::LabViewOf({lab::AnalyseMatch(), {}, ui::SimulationRun{2026, *result}, std::nullopt}, ",");
    EXPECT_EQ(Rows(Read(Find<QTableWidget>(window, names::kRunningShare))),
              SectionOf<ui::LabTable>(expected, names::kRunningShare).rows);
    EXPECT_EQ(Rows(Read(Find<QTableWidget>(window, names::kThrows))),
              SectionOf<ui::LabTable>(expected, names::kThrows).rows);
    const auto& plot = Find<QSvgWidget>(window, names::kPlot);
    EXPECT_TRUE(plot.isVisibleTo(&window));
    EXPECT_TRUE(plot.renderer()->isValid());
    EXPECT_EQ(plot.accessibleName(), QStringLiteral("Simulação de 20000 partidas (semente 2026)"));
}

TEST_F(LabWindowTest, AnswersWhileALongRunGoesOnAndEscapeCancelsIt)
{
    TypeInto(Find<QLineEdit>(window, names::kMatches), QStringLiteral("1000000000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto& cancel = Find<QPushButton>(window, names::kCancel);
    ASSERT_TRUE(cancel.isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), &cancel);

    // The window's own thread is free: the class's tally answers at once.
    Find<QLineEdit>(window, names::kClassMatches).setText(QStringLiteral("12"));
    Find<QLineEdit>(window, names::kClassWins).setText(QStringLiteral("7"));
    const std::vector<std::string> classLines = testing::LinesOf(
        ui::LabViewOf({lab::AnalyseMatch(), {12, 7}, std::nullopt, std::nullopt}, ","), names::kClassLines);
    bool found = false;
    for (const QLabel* label : window.findChildren<QLabel*>())
        found |= label->text().startsWith(QString::fromStdString(classLines[0]));
    EXPECT_TRUE(found) << classLines[0];
    EXPECT_FALSE(Find<QPushButton>(window, names::kRun).isEnabled()) << "the run was still going";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Find<QPushButton>(window, names::kRun).isEnabled(); }, 30'000));
    EXPECT_FALSE(cancel.isEnabled());
    EXPECT_EQ(Status(), QStringLiteral("Simulação cancelada: nada mudou."));
    EXPECT_FALSE(Find<QSvgWidget>(window, names::kPlot).isVisibleTo(&window));
}

TEST_F(LabWindowTest, RefusesRunsOutsideTheirRange)
{
    struct Case {
        const char* matches;
        const char* seed;
        QString status;
    };
    for (const Case& row : {Case{"0", "1", QStringLiteral("Em «Partidas a simular» escreva de 1 a 1000000000.")},
                            Case{"1000000001", "1", QStringLiteral("Em «Partidas a simular» escreva de 1 a 1000000000.")},
                            Case{"", "1", QStringLiteral("Falta o número em «Partidas a simular».")},
                            Case{"100", "9007199254740992",
                                 QStringLiteral("Em «Semente» escreva de 0 a 9007199254740991.")}}) {
        Find<QLineEdit>(window, names::kMatches).setText(QString::fromUtf8(row.matches));
        Find<QLineEdit>(window, names::kSeed).setText(QString::fromUtf8(row.seed));
        QTest::mouseClick(&Find<QPushButton>(window, names::kRun), Qt::LeftButton);
        EXPECT_EQ(Status(), row.status) << row.matches << " " << row.seed;
        EXPECT_TRUE(Find<QPushButton>(window, names::kRun).isEnabled());
    }
}

// Every field keeps what was typed, key by key, and the lab says what is
// wrong with it: no keystroke is dropped and no text turned into another
// number.
TEST_F(LabWindowTest, FieldsKeepWhatIsTypedAndTheRefusalSaysWhy)
{
    TypeInto(Find<QLineEdit>(window, names::kMatches), QStringLiteral("1e9"));
    EXPECT_EQ(Find<QLineEdit>(window, names::kMatches).text(), QStringLiteral("1e9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Status(), QStringLiteral("Em «Partidas a simular» só entram algarismos, com um espaço entre os milhares "
                                       "(como em 10 000): «1e9» não é um número inteiro."));

    TypeInto(Find<QLineEdit>(window, names::kClassMatches), QStringLiteral("10"));
    TypeInto(Find<QLineEdit>(window, names::kClassWins), QStringLiteral("30"));
    EXPECT_EQ(Find<QLineEdit>(window, names::kClassWins).text(), QStringLiteral("30"));
    EXPECT_TRUE(Find<QLabel>(window, names::kClassLines)
                    .text()
                    .startsWith(QStringLiteral("Em «Vitórias do 1º jogador» escreva de 0 a 10.")))
        << Find<QLabel>(window, names::kClassLines).text().toStdString();
}

// As the window first opens, and after it is made wider, every picture is
// as wide as the lab's column shows, up to its own width: the pictures
// followed the window's size as it stood before the column was laid out
// again, so they opened at about half the width they had.
TEST_F(LabWindowTest, ThePicturesAreAsWideAsTheColumnShows)
{
    window.hide();
    window.resize(1100, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto& board = Find<QSvgWidget>(window, names::kWatchBoard);
    const QWidget& column = *board.parentWidget();
    const auto wideEnough = [&] {
        const QMargins margins = column.layout()->contentsMargins();
        return board.width() >= std::min(ui::kWatchBoardWidth, column.width() - margins.left() - margins.right()) - 2;
    };
    EXPECT_TRUE(QTest::qWaitFor(wideEnough, 10'000)) << board.width() << " of " << column.width();
    window.resize(window.width() + 300, window.height());
    EXPECT_TRUE(QTest::qWaitFor(wideEnough, 10'000)) << board.width() << " of " << column.width();
}

// The watched matches on the window: a throw drawn on the board and said,
// then the matches playing by themselves on the window's timer, each
// throw waited for as the board's sentences show it.
TEST_F(LabWindowTest, WatchedMatchesAreThrownAndPlayedOnTheWindow)
{
    Find<QLineEdit>(window, names::kSeed).setText(QStringLiteral("2026"));
    auto& board = Find<QSvgWidget>(window, names::kWatchBoard);
    EXPECT_TRUE(board.isVisibleTo(&window));
    EXPECT_TRUE(board.renderer()->isValid());
    EXPECT_EQ(board.accessibleName(), QStringLiteral("Tabuleiro das partidas simuladas"));
    auto& lines = Find<QLabel>(window, names::kWatchLines);

    QTest::mouseClick(&Find<QPushButton>(window, names::kWatchThrow), Qt::LeftButton);
    EXPECT_TRUE(lines.text().startsWith(QStringLiteral("Partida 1, lançamento 1.\nDados "))) << lines.text().toStdString();
    // At the lab's smallest size the board is drawn whole, as wide as the
    // window shows, in its own proportions, not the big plot's, nor
    // squeezed into a height of its own.
    window.resize(1024, 600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.width() > 900; }, 60'000)) << board.width();
    EXPECT_LT(board.width(), 1024);
    EXPECT_EQ(board.height(), board.width() * ui::kWatchBoardHeight / ui::kWatchBoardWidth) << board.width();

    for (int step = 0; step < 3; ++step)
        QTest::mouseClick(&Find<QPushButton>(window, names::kWatchFaster), Qt::LeftButton);
    auto& play = Find<QPushButton>(window, names::kWatchPlay);
    QTest::mouseClick(&play, Qt::LeftButton);
    EXPECT_EQ(play.text(), QStringLiteral("Pausa"));
    // Until the first match has ended: its row in the table.
    const auto& sharesTable = Find<QTableWidget>(window, names::kWatchShares);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sharesTable.rowCount() > 0; }, 60'000));
    QTest::mouseClick(&play, Qt::LeftButton);
    EXPECT_EQ(play.text(), QStringLiteral("Jogar"));

    // The first match, as the simulation of one match with the seed has it.
    const auto run = lab::Simulate({.matches = 1, .seed = 2026, .threads = 1, .checkpoints = {1}, .cancel = nullptr,
                                    .progress = {}});
    const ui::LabTable shares = Read(sharesTable);
    ASSERT_FALSE(shares.rows.empty());
    EXPECT_EQ(shares.rows[0][2], std::to_string(run->points[0].player1Wins));
    EXPECT_TRUE(Find<QSvgWidget>(window, names::kWatchPlot).isVisibleTo(&window));
}

TEST_F(LabWindowTest, ManyClassesAreDrawnAsAHistogramAndATable)
{
    Find<QLineEdit>(window, names::kSeed).setText(QStringLiteral("2026"));
    EXPECT_FALSE(Find<QSvgWidget>(window, names::kClassesPlot).isVisibleTo(&window));
    TypeInto(Find<QLineEdit>(window, names::kClassesCount), QStringLiteral("150"));
    QTest::mouseClick(&Find<QPushButton>(window, names::kClassesRun), Qt::LeftButton);
    const auto& lines = Find<QLabel>(window, names::kClassesLines);
    EXPECT_TRUE(lines.text().startsWith(QStringLiteral("150 turmas de 30 partidas cada uma (semente 2026): ")))
        << lines.text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), &lines);
    const auto& plot = Find<QSvgWidget>(window, names::kClassesPlot);
    EXPECT_TRUE(plot.isVisibleTo(&window));
    EXPECT_TRUE(plot.renderer()->isValid());
    const ui::LabTable bars = Read(Find<QTableWidget>(window, names::kClassesBars));
    std::uint64_t classes = 0;
    for (const auto& row : bars.rows)
        classes += std::stoull(row[2]);
    EXPECT_EQ(classes, 150u);
}

// The rules' section drawn as every section is: its odds in a table, its
// buttons pressed by keyboard, its fields typed in, its run beside the odds.
TEST_F(LabWindowTest, TheRulesSectionChangesTheRuleByKeyboard)
{
    const auto oddsRows = [&] { return Rows(Read(Find<QTableWidget>(window, names::kRuleOdds))); };
    EXPECT_EQ(oddsRows(), SectionOf<ui::LabTable>(view, names::kRuleOdds).rows);

    auto& difference = Find<QPushButton>(window, names::kRuleDifference[5]);
    EXPECT_EQ(difference.text(), QStringLiteral("5: 2º"));
    EXPECT_EQ(difference.accessibleName(), QStringLiteral("Diferença 5: dá o lançamento ao 2º jogador"));
    TabTo(difference);
    QTest::keyClick(&difference, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return difference.text() == QStringLiteral("5: 1º"); }, 10'000))
        << difference.text().toStdString();
    TypeInto(Find<QLineEdit>(window, names::kRulePile), QStringLiteral("40"));

    ui::RuleChoice expected = ui::GameRuleChoice();
    ui::PressRuleButton(expected, names::kRuleDifference[5], "");
    ui::EditRuleField(expected, names::kRulePile, "40");
    ui::LabFacts facts{lab::AnalyseMatch(), {}, std::nullopt, std::nullopt};
    facts.rules = expected;
    const ui::LabView changed = ui::LabViewOf(facts, ",");
    ASSERT_TRUE(QTest::qWaitFor([&] { return oddsRows() == SectionOf<ui::LabTable>(changed, names::kRuleOdds).rows; }, 10'000));

    TypeInto(Find<QLineEdit>(window, names::kSeed), QStringLiteral("2026"));
    auto& run = Find<QPushButton>(window, names::kRuleRun);
    TabTo(run);
    QTest::keyClick(&run, Qt::Key_Space);
    ui::PressRuleButton(expected, names::kRuleRun, "2026");
    facts.rules = expected;
    const ui::LabView simulated = ui::LabViewOf(facts, ",");
    const ui::LabTable& throws = SectionOf<ui::LabTable>(simulated, names::kRuleThrows);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Read(Find<QTableWidget>(window, names::kRuleThrows)).columns.size() == std::size_t{3}; }, 10'000));
    EXPECT_EQ(Rows(Read(Find<QTableWidget>(window, names::kRuleThrows))), throws.rows);
}

// The class's groups by keyboard alone: each joins the table, which reads
// as the lab's own, with its picture in proportion; a button removes one.
TEST_F(LabWindowTest, TheGroupsJoinTheTableAndItsPictureAndLeaveIt)
{
    const auto join = [&](const QString& name, const QString& matches, const QString& wins) {
        TypeInto(Find<QLineEdit>(window, names::kClassMatches), matches);
        TypeInto(Find<QLineEdit>(window, names::kClassWins), wins);
        TypeInto(Find<QLineEdit>(window, names::kGroupName), name);
        TabTo(Find<QPushButton>(window, names::kAddGroup));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    };
    join(QStringLiteral("Mesa 1"), QStringLiteral("20"), QStringLiteral("9"));
    join(QStringLiteral("Mesa 2"), QStringLiteral("30"), QStringLiteral("12"));

    ui::LabFacts facts{lab::AnalyseMatch(), {30, 12}, std::nullopt, std::nullopt};
    facts.groups = {{"Mesa 1", 20, 9}, {"Mesa 2", 30, 12}};
    const ui::LabView expected = ui::LabViewOf(facts, ",");
    const ui::LabTable read = Read(Find<QTableWidget>(window, names::kGroups));
    const ui::LabTable& groups = SectionOf<ui::LabTable>(expected, names::kGroups);
    EXPECT_EQ(read.caption, groups.caption);
    EXPECT_EQ(read.columns, groups.columns);
    EXPECT_EQ(read.rows, groups.rows);
    QStringList pooled;
    for (const std::string& line : testing::LinesOf(expected, names::kPooledLines))
        pooled << QString::fromStdString(line);
    EXPECT_EQ(Find<QLabel>(window, names::kPooledLines).text(), pooled.join(QLatin1Char('\n')));
    EXPECT_EQ(QApplication::focusWidget(), &Find<QLabel>(window, names::kPooledLines));
    auto& picture = Find<QSvgWidget>(window, names::kGroupsPlot);
    ASSERT_TRUE(picture.isVisibleTo(&window));
    const QSize drawn = picture.renderer()->defaultSize();
    // In its own proportions, at the width it is drawn at: no wider than the
    // window shows.
    const int width = std::min(640, picture.maximumWidth());
    EXPECT_EQ(picture.heightForWidth(640), width * drawn.height() / drawn.width());

    const QString second = QString::fromStdString(ui::RemoveGroupButton(1));
    auto& remove = Find<QPushButton>(window, second.toLatin1().constData());
    EXPECT_EQ(remove.text(), QStringLiteral("Remover Mesa 2"));
    TabTo(remove);
    QTest::keyClick(&remove, Qt::Key_Space);
    EXPECT_EQ(Read(Find<QTableWidget>(window, names::kGroups)).rows.size(), 2u) << "one group and the class";
    EXPECT_EQ(window.findChild<QPushButton*>(second), nullptr);
}

// The groups' table in the desktop's settings: a lab made again, as after a
// restart, shows it as it was left; emptied, nothing is kept.
TEST(LabWindowKeeping, TheGroupsOutliveTheLabInTheSettings)
{
    QTemporaryDir settingsFolder;
    ASSERT_TRUE(settingsFolder.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    SettingsGroupsKeeping keeping;
    {
        DesktopLab lab{",", {}, &keeping};
        Find<QLineEdit>(lab.window, names::kClassMatches).setText(QStringLiteral("12"));
        Find<QLineEdit>(lab.window, names::kClassWins).setText(QStringLiteral("7"));
        Find<QLineEdit>(lab.window, names::kGroupName).setText(QStringLiteral("Mesa 1"));
        QTest::mouseClick(&Find<QPushButton>(lab.window, names::kAddGroup), Qt::LeftButton);
    }
    QFile kept(settingsFolder.filePath(QStringLiteral("tarvelo/laboratorio.ini")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().contains("Mesa 1"));

    DesktopLab again{",", {}, &keeping};
    const ui::LabTable read = Read(Find<QTableWidget>(again.window, names::kGroups));
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0][0], "Mesa 1");
    EXPECT_EQ(read.rows[0][1], "12");
    again.window.show();
    QTest::mouseClick(&Find<QPushButton>(again.window, names::kClear), Qt::LeftButton);
    QTest::mouseClick(&Find<QPushButton>(again.window, names::kClearConfirm), Qt::LeftButton);
    EXPECT_EQ(keeping.Kept(), "");
    EXPECT_FALSE(Find<QTableWidget>(again.window, names::kGroups).isVisibleTo(&again.window));
}

// Printed into a PDF on A4: the odds, the groups' table and both pictures
// take more than a page, and the teacher's guide is in the lab to print.
TEST_F(LabWindowTest, PrintsTheLabOnA4)
{
    EXPECT_EQ(Find<QLabel>(window, names::kGuide).text().split(QLatin1Char('\n')).size(), 6);
    EXPECT_TRUE(Find<QPushButton>(window, names::kPrint).isVisibleTo(&window));
    Find<QLineEdit>(window, names::kClassMatches).setText(QStringLiteral("20"));
    Find<QLineEdit>(window, names::kClassWins).setText(QStringLiteral("9"));
    QTest::mouseClick(&Find<QPushButton>(window, names::kAddGroup), Qt::LeftButton);
    Find<QLineEdit>(window, names::kMatches).setText(QStringLiteral("1000"));
    QTest::mouseClick(&Find<QPushButton>(window, names::kRun), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Find<QSvgWidget>(window, names::kPlot).isVisibleTo(&window); }, 60'000));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("aula.pdf"));
    ASSERT_TRUE(lab.window.PrintTo(path));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Every page A4 (595 × 842 points); the tables and both pictures fill several.
    const qsizetype pages = bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r");
    EXPECT_GE(pages, 3) << pages;
    EXPECT_EQ(bytes.count("/MediaBox [0 0 595.000000 842.000000]"), pages);
    // Two pictures drawn in, as images.
    EXPECT_GE(bytes.count("/Subtype /Image"), 2);
    EXPECT_FALSE(lab.window.PrintTo(folder.filePath(QStringLiteral("no/such/folder.pdf"))));
}

} // namespace
} // namespace tarvelo::desktop
