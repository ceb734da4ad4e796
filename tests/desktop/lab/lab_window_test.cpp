// The lab's window: the lab's view in tables, a simulation run by keyboard
// alone off the window's thread with the same numbers as the lab's own,
// a cancel that leaves nothing half done, and the class's tally typed in.
#include "desktop/desktop_lab.h"

#include "lab/match_odds.h"
#include "lab/simulation.h"
#include "ui/lab_names.h"
#include "ui/lab_view.h"
#include "tests/support/lab_sections.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvelo::desktop {
namespace {

namespace names = ui::lab_window;
using testing::SectionOf;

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
    read.caption = table.accessibleName().toStdString();
    for (int row = 0; row < table.rowCount(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells.push_back(table.item(row, column)->text().toStdString());
        read.rows.push_back(cells);
    }
    for (int column = 0; column < table.columnCount(); ++column)
        read.columns.push_back(table.horizontalHeaderItem(column)->text().toStdString());
    return read;
}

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
        for (int presses = 0; presses < 60 && QApplication::focusWidget() != &control; ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &control) << control.objectName().toStdString();
    }

    void TypeInto(QLineEdit& field, const QString& text)
    {
        TabTo(field);
        field.selectAll();
        QTest::keyClicks(&field, text);
    }

    QString Status() { return Find<QLabel>(window, names::kStatus).text(); }

    DesktopLab lab{","};
    QWidget& window = lab.window;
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
    QTRY_VERIFY_WITH_TIMEOUT(Find<QPushButton>(window, names::kRun).isEnabled(), 60'000);
    goRound();
}

TEST_F(LabWindowTest, KeyboardAloneRunsASimulationWithTheLabsOwnNumbers)
{
    TypeInto(Find<QLineEdit>(window, names::kMatches), QStringLiteral("20000"));
    TypeInto(Find<QLineEdit>(window, names::kSeed), QStringLiteral("2026"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto& run = Find<QPushButton>(window, names::kRun);
    EXPECT_FALSE(run.isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(run.isEnabled(), 60'000);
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
    auto& matches = Find<QSpinBox>(window, names::kClassMatches);
    matches.setValue(12);
    Find<QSpinBox>(window, names::kClassWins).setValue(7);
    const std::vector<std::string> classLines = testing::LinesOf(
        ui::LabViewOf({lab::AnalyseMatch(), {12, 7}, std::nullopt, std::nullopt}, ","), names::kClassLines);
    bool found = false;
    for (const QLabel* label : window.findChildren<QLabel*>())
        found |= label->text().startsWith(QString::fromStdString(classLines[0]));
    EXPECT_TRUE(found) << classLines[0];
    EXPECT_FALSE(Find<QPushButton>(window, names::kRun).isEnabled()) << "the run was still going";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(Find<QPushButton>(window, names::kRun).isEnabled(), 30'000);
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
    for (const Case& row : {Case{"9", "1", QStringLiteral("Escolha de 10 a 1000000000 partidas.")},
                            Case{"1000000001", "1", QStringLiteral("Escolha de 10 a 1000000000 partidas.")},
                            Case{"", "1", QStringLiteral("Escolha de 10 a 1000000000 partidas.")},
                            Case{"100", "9007199254740992",
                                 QStringLiteral("A semente é um número inteiro de 0 a 9007199254740991.")}}) {
        Find<QLineEdit>(window, names::kMatches).setText(QString::fromUtf8(row.matches));
        Find<QLineEdit>(window, names::kSeed).setText(QString::fromUtf8(row.seed));
        QTest::mouseClick(&Find<QPushButton>(window, names::kRun), Qt::LeftButton);
        EXPECT_EQ(Status(), row.status) << row.matches << " " << row.seed;
        EXPECT_TRUE(Find<QPushButton>(window, names::kRun).isEnabled());
    }
}

} // namespace
} // namespace tarvelo::desktop
