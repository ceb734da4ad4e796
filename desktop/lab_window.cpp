/*
 * Builds the lab's page once and then redraws it from facts_, the state behind its tables,
 * sentences and plot. An edit to the class's fields, a finished run or a changed game tally
 * updates facts_ and calls Draw(), which takes the wording and figures from ui::LabViewOf and
 * copies them into the widgets. Runs go through simulation_, whose callbacks arrive on this
 * window's thread and switch the buttons and the progress bar between idle and running. The
 * constructor creates the widgets Draw() touches before calling it for the first time.
 */
#include "desktop/lab_window.h"

#include "desktop/lab_simulation.h"
#include "desktop/widgets/accessibility.h"
#include "desktop/widgets/announcer.h"
#include "desktop/widgets/enter_presses.h"
#include "lab/match_odds.h"
#include "ui/lab_plot.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QSvgWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>
#include <optional>
#include <variant>

namespace tarvelo::desktop {
namespace {

// The plot at three quarters of its own size fits a projector's 1024 pixels.
constexpr double kPlotScale = 0.75;

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QString Joined(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts << Text(line);
    return texts.join(QLatin1Char('\n'));
}

QLabel* Heading(const std::string& text, int points = 14)
{
    auto* heading = new QLabel(Text(text));
    QFont font = heading->font();
    font.setPointSize(points);
    font.setBold(true);
    heading->setFont(font);
    return heading;
}

// Sentences a keyboard reaches too: the focus lands on them, so a screen
// reader reads them out.
QLabel* Sentences()
{
    auto* label = new QLabel;
    label->setWordWrap(true);
    // Left to itself, QLabel guesses the format and could take a sentence for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Set after the interaction flags, because setting those changes the focus policy too, to one
    // that Tab passes by.
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

QTableWidget* Table(const char* name)
{
    auto* table = new QTableWidget;
    table->setObjectName(QLatin1String(name));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false); // Tab leaves the table, the arrows move in it
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With its scroll bars off, the table grows to show all its cells, and the page's own scroll
    // area does the scrolling.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    return table;
}

// Every table keeps its first column as cells, the pairs' table too: a
// screen reader reading a row reads its cells and never its header, and the
// first die's face is what makes the row's pairs mean anything. The pairs'
// first column is painted as a heading.
enum class FirstColumn { Heading, Cells };

// Rewrites the table in place, so Draw() can call it again and again. Each call puts new items in
// the cells, and the table deletes those they replace. Colours, flags and alignment set on an item
// are therefore lost and have to be set again after every call.
void Fill(QTableWidget& table, const ui::LabTable& rows, FirstColumn first)
{
    table.setAccessibleName(Text(rows.caption));
    table.setColumnCount(static_cast<int>(rows.columns.size()));
    table.setRowCount(static_cast<int>(rows.rows.size()));
    QStringList columns;
    for (const std::string& column : rows.columns)
        columns << Text(column);
    // Comes after the column count, since labels for columns that do not exist are ignored.
    table.setHorizontalHeaderLabels(columns);
    for (std::size_t row = 0; row < rows.rows.size(); ++row) {
        const auto& cells = rows.rows[row];
        for (std::size_t column = 0; column < cells.size(); ++column)
            table.setItem(static_cast<int>(row), static_cast<int>(column), new QTableWidgetItem(Text(cells[column])));
    }
    table.verticalHeader()->setVisible(false);
    if (first == FirstColumn::Heading) {
        const QPalette& colours = table.horizontalHeader()->palette();
        for (int row = 0; row < table.rowCount(); ++row) {
            // Needs each row to have a first cell: item() returns null where none was set.
            QTableWidgetItem* head = table.item(row, 0);
            // Enabled without being selectable, so the painted heading is never highlighted as a
            // cell would be.
            head->setFlags(Qt::ItemIsEnabled);
            head->setBackground(colours.button());
            head->setForeground(colours.buttonText());
            head->setTextAlignment(Qt::AlignCenter);
        }
    }
    // Done last, when the labels and cells that decide the sizes are in place.
    table.resizeColumnsToContents();
    table.resizeRowsToContents();
}

QColor Rgb(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

} // namespace

// The facts start with the computed odds, an empty class tally, no simulation, and the game's
// tally if a game was given. The simulation's callbacks capture this window before its widgets
// exist, which is harmless: they run only from the event loop, after a run has been started.
LabWindow::LabWindow(std::string decimalSeparator, const Session* game, QWidget* parent)
    : QWidget(parent), decimalSeparator_(std::move(decimalSeparator)), game_(game),
      facts_{lab::AnalyseMatch(), {}, std::nullopt, game ? std::optional(ui::GameTallyOf(*game)) : std::nullopt},
      simulation_(new LabSimulation({.progressed = [this](std::uint64_t done,
                                                          std::uint64_t matches) { ShowProgress(done, matches); },
                                     .finished = [this] { SimulationEnded(true); },
                                     .cancelled = [this] { SimulationEnded(false); }},
                                    this))
{
    // The window's status is announced, which a reader hears only through
    // the program's own accessible interfaces.
    InstallAccessibility();
    setWindowTitle(QStringLiteral("O jogo é justo?"));
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);

    // Headings do not change; the rest is drawn by Draw().
    const ui::LabView first = ui::LabViewOf(facts_, decimalSeparator_);
    column->addWidget(Heading(first.title, 18));
    column->addWidget(Heading(first.pairsHeading));
    pairs_ = Table(lab_window::kPairs);
    column->addWidget(pairs_);
    pairsLines_ = Sentences();
    column->addWidget(pairsLines_);

    column->addWidget(Heading(first.oddsHeading));
    odds_ = Table(lab_window::kOdds);
    column->addWidget(odds_);
    oddsLines_ = Sentences();
    column->addWidget(oddsLines_);
    throws_ = Table(lab_window::kThrows);
    column->addWidget(throws_);

    BuildControls(column);

    BuildClassTally(column, first.classHeading);
    column->addStretch();

    scroll_ = new QScrollArea;
    scroll_->setWidget(page);
    // The page follows the width of the window, so the wrapped sentences reflow instead of being
    // cut off.
    scroll_->setWidgetResizable(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll_);
    resize(1100, 900);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Outside a run this only sets a flag, which the next Start() clears.
    connect(escape, &QShortcut::activated, this, [this] { simulation_->Cancel(); });
    Draw();
    // The first thing a user changes; given when the window shows.
    matches_->setFocus();
    // Focus given to the window itself goes on to the same field.
    setFocusProxy(matches_);
}

// simulation_ is a child of this window, so the base class deletes it after the members here are
// gone. Its destructor cancels and waits for the worker, and its queued calls are dropped, so no
// callback reaches a window half destroyed. Destroying the window during a run takes as long as
// the worker needs to stop.
LabWindow::~LabWindow() = default;

void LabWindow::BuildClassTally(QVBoxLayout* column, const std::string& heading)
{
    column->addWidget(Heading(heading));
    gameLine_ = Sentences();
    gameLine_->setObjectName(QLatin1String(lab_window::kGameLine));
    column->addWidget(gameLine_);
    useGame_ = new QPushButton;
    useGame_->setObjectName(QLatin1String(lab_window::kUseGame));
    PressWithEnterToo(*useGame_);
    connect(useGame_, &QPushButton::clicked, this, &LabWindow::UseGame);
    auto* gameRow = new QHBoxLayout;
    gameRow->addWidget(useGame_);
    gameRow->addStretch();
    column->addLayout(gameRow);
    auto* tallyRow = new QHBoxLayout;
    const auto spin = [&](const char* name, const QString& label) {
        auto* box = new QSpinBox;
        box->setObjectName(QLatin1String(name));
        // Set before valueChanged is connected, and the value stays 0, so the handler below does
        // not run while either field is still null.
        box->setRange(0, std::numeric_limits<int>::max());
        box->setAccessibleName(label);
        auto* caption = new QLabel(label + QLatin1Char(':'));
        caption->setBuddy(box);
        tallyRow->addWidget(caption);
        tallyRow->addWidget(box);
        connect(box, &QSpinBox::valueChanged, this, [this] {
            // Wins beyond the matches are clamped, never refused.
            classWins_->setMaximum(classMatches_->value());
            // Both fields are read, whichever changed. With 12 matches and 9 wins, lowering the
            // matches to 5 clamps the wins to 5. That change runs this handler again from inside
            // the call above, storing 5 and 5, and the outer call then stores and draws the same
            // figures once more.
            facts_.classTally = {static_cast<std::uint64_t>(classMatches_->value()),
                                 static_cast<std::uint64_t>(classWins_->value())};
            Draw();
        });
        return box;
    };
    classMatches_ = spin(lab_window::kClassMatches, QStringLiteral("Partidas jogadas"));
    classWins_ = spin(lab_window::kClassWins, QStringLiteral("Vitórias do 1º jogador"));
    // No wins can be entered before there are matches; every change of the matches moves this
    // bound.
    classWins_->setMaximum(0);
    tallyRow->addStretch();
    column->addLayout(tallyRow);
    classLines_ = Sentences();
    classLines_->setObjectName(QLatin1String(lab_window::kClassLines));
    column->addWidget(classLines_);
}

void LabWindow::BuildControls(QVBoxLayout* column)
{
    column->addWidget(Heading("Simulação"));
    const auto button = [](const QString& caption, const char* name = nullptr) {
        auto* pressed = new QPushButton(caption);
        if (name)
            pressed->setObjectName(QLatin1String(name));
        PressWithEnterToo(*pressed);
        return pressed;
    };
    const auto field = [this](const char* name, const QString& caption, QHBoxLayout* row) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        // Lets digits and spaces through, so "1 000 000" can be typed. Twenty characters are
        // enough for the largest 64-bit number, 18446744073709551615. Empty text is acceptable as
        // well, so Enter in an empty field still emits returnPressed and reaches RunSimulation(),
        // where ReadLabRun judges the values.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,20}")), edit));
        edit->setAccessibleName(caption);
        auto* label = new QLabel(caption + QLatin1Char(':'));
        label->setBuddy(edit);
        row->addWidget(label);
        row->addWidget(edit);
        connect(edit, &QLineEdit::returnPressed, this, &LabWindow::RunSimulation);
        return edit;
    };

    auto* matchesRow = new QHBoxLayout;
    matches_ = field(lab_window::kMatches, QStringLiteral("Partidas a simular (de 10 a 1000000000)"), matchesRow);
    matches_->setText(QStringLiteral("10000"));
    // The first text is for reading and the second goes into the field: the button "10 000" enters
    // 10000. Pressing one fills the field and starts nothing.
    for (const auto& [caption, value] : {std::pair{"100", "100"}, {"10 000", "10000"}, {"1 000 000", "1000000"}}) {
        QPushButton* quick = button(QString::fromUtf8(caption));
        quick->setAccessibleName(QStringLiteral("%1 partidas").arg(QString::fromUtf8(caption)));
        connect(quick, &QPushButton::clicked, this, [this, text = QString::fromUtf8(value)] { matches_->setText(text); });
        matchesRow->addWidget(quick);
    }
    matchesRow->addStretch();
    column->addLayout(matchesRow);

    auto* seedRow = new QHBoxLayout;
    seed_ = field(lab_window::kSeed, QStringLiteral("Semente"), seedRow);
    // The seed is drawn into the field rather than at the run, so the user can see it, note it and
    // enter it again.
    seed_->setText(QString::number(ui::DrawSeed()));
    QPushButton* draw = button(QStringLiteral("Sortear semente"), lab_window::kDrawSeed);
    connect(draw, &QPushButton::clicked, this, [this] { seed_->setText(QString::number(ui::DrawSeed())); });
    seedRow->addWidget(draw);
    seedRow->addStretch();
    column->addLayout(seedRow);

    auto* runRow = new QHBoxLayout;
    run_ = button(QStringLiteral("Simular"), lab_window::kRun);
    cancel_ = button(QStringLiteral("Cancelar"), lab_window::kCancel);
    cancel_->setEnabled(false);
    connect(run_, &QPushButton::clicked, this, &LabWindow::RunSimulation);
    connect(cancel_, &QPushButton::clicked, this, [this] { simulation_->Cancel(); });
    progress_ = new QProgressBar;
    progress_->setObjectName(QLatin1String(lab_window::kProgress));
    progress_->setAccessibleName(QStringLiteral("Progresso da simulação"));
    // The bar counts thousandths of a run, the same scale ShowProgress() computes; a change here
    // needs one there.
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    progress_->setTextVisible(true);
    status_ = Sentences();
    status_->setObjectName(QLatin1String(lab_window::kStatus));
    // A stop for Tab only once there is a status to read (see ShowStatus).
    status_->setFocusPolicy(Qt::NoFocus);
    runRow->addWidget(run_);
    runRow->addWidget(cancel_);
    runRow->addWidget(progress_, 1);
    column->addLayout(runRow);
    column->addWidget(status_);

    // Holds everything that only a finished run can fill, so Draw() shows or hides it as one.
    simulationPart_ = new QWidget;
    auto* part = new QVBoxLayout(simulationPart_);
    part->setContentsMargins(0, 0, 0, 0);
    simulationHeading_ = Heading("", 12);
    simulationLines_ = Sentences();
    plot_ = new QSvgWidget;
    plot_->setObjectName(QLatin1String(lab_window::kPlot));
    // Both sides take the same scale, which keeps the plot's proportions.
    plot_->setFixedSize(static_cast<int>(ui::kLabPlotWidth * kPlotScale),
                        static_cast<int>(ui::kLabPlotHeight * kPlotScale));
    runningShare_ = Table(lab_window::kRunningShare);
    part->addWidget(simulationHeading_);
    part->addWidget(simulationLines_);
    part->addWidget(plot_);
    part->addWidget(runningShare_);
    simulationPart_->hide();
    column->addWidget(simulationPart_);
}

void LabWindow::RunSimulation()
{
    // Enter in either field comes here too, and disabling the "Simular" button does not stop that,
    // so a run still going is checked for here.
    if (simulation_->Running())
        return;
    // The answer is either a run to start or a sentence refusing it. A refusal changes only the
    // status and the focus, so earlier results stay on show.
    const auto asked = ui::ReadLabRun(matches_->text().toStdString(), seed_->text().toStdString());
    if (const auto* refusal = std::get_if<std::string>(&asked)) {
        ShowStatus(Text(*refusal));
        matches_->setFocus();
        return;
    }
    const ui::LabRun run = std::get<ui::LabRun>(asked);
    run_->setEnabled(false);
    cancel_->setEnabled(true);
    // Enabled first, since a disabled widget cannot take the focus. Disabling run_ took the focus
    // from it if it was there, so the keyboard needs a new place, and the one thing left to do is
    // cancel.
    cancel_->setFocus();
    progress_->setValue(0);
    ShowStatus(Text(ui::RunningText(run.matches)));
    // The callbacks are queued, so none of them can come before this method has returned and the
    // controls are set.
    simulation_->Start(run.matches, run.seed);
}

void LabWindow::ShowStatus(const QString& text)
{
    status_->setText(text);
    status_->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    // The status line is where the focus is not: a listener hears it as
    // news, as the run starts, ends or is refused.
    Announce(*this, text);
}

void LabWindow::ShowProgress(std::uint64_t done, std::uint64_t matches)
{
    // Multiplied before dividing, as done / matches in whole numbers would be 0 until the end:
    // 2500 of 10000 gives 2500000 / 10000 = 250, a quarter of the bar. Even 1000000000 matches
    // times 1000 fits easily in 64 bits. The lower bound of 1 keeps a count of zero from dividing
    // by zero.
    progress_->setValue(static_cast<int>(done * 1000 / std::max<std::uint64_t>(matches, 1)));
}

void LabWindow::SimulationEnded(bool finished)
{
    // LabSimulation has already cleared its running state when it calls back, so a press on this
    // button is accepted at once.
    run_->setEnabled(true);
    cancel_->setEnabled(false);
    if (finished) {
        // Copied into facts_, where Draw() looks for it. It stays there through later refusals and
        // cancelled runs, until another run finishes.
        facts_.simulation = simulation_->Run();
        // Filled here, whatever the last progress report said.
        progress_->setValue(progress_->maximum());
        ShowStatus(QString::fromUtf8(ui::kRunFinished));
        Draw();
        // What the run found, in sight below its buttons, once the scroll
        // area has taken the page's new height.
        QTimer::singleShot(0, this, [this] {
            constexpr int kMargin = 8;
            // The button's position is taken within the page, so it does not depend on how far the
            // page is scrolled now. A button 1200 pixels down sets the bar to 1192, which leaves 8
            // pixels above it. The bar clamps a value outside its range.
            scroll_->verticalScrollBar()->setValue(run_->mapTo(scroll_->widget(), QPoint(0, 0)).y() - kMargin);
        });
    } else {
        // facts_ is left alone, so the results of an earlier run remain, and nothing needs drawing
        // again.
        progress_->setValue(0);
        ShowStatus(QString::fromUtf8(ui::kRunCancelled));
    }
    // The focus was put on cancel_ when the run started, and that button is now disabled. This one
    // was enabled above, so it can take the focus.
    run_->setFocus();
}

void LabWindow::showEvent(QShowEvent* event)
{
    // The game may have gone on while this window was hidden.
    ReadGame();
    QWidget::showEvent(event);
}

void LabWindow::changeEvent(QEvent* event)
{
    // ActivationChange comes both when the window gains and when it loses activation; only the
    // gain calls for a new reading.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ReadGame();
    QWidget::changeEvent(event);
}

void LabWindow::ReadGame()
{
    if (!game_)
        return;
    // Drawn again only when a match has ended since the last look.
    const ui::GameTally read = ui::GameTallyOf(*game_);
    // Drawing again replaces every table's items, so an unchanged tally is not worth it each time
    // the window is activated.
    if (read == facts_.game)
        return;
    facts_.game = read;
    Draw();
}

void LabWindow::UseGame()
{
    // Read again first, so that the offer taken is the tally as it stands now, not as it was when
    // the button was last drawn. If the fresh view makes no offer, the fields are left as they
    // are.
    ReadGame();
    const ui::LabView view = ui::LabViewOf(facts_, decimalSeparator_);
    if (!view.gameOffer)
        return;
    // The matches first: they bound the wins.
    classMatches_->setValue(static_cast<int>(view.gameOffer->tally.matches));
    // Each value that changes runs the fields' handler, so facts_ and the class's sentences are up
    // to date after this line. For 12 matches and 7 wins, the tally first becomes 12 with the old
    // wins, cut to 12 if they were more, and then 12 and 7.
    classWins_->setValue(static_cast<int>(view.gameOffer->tally.player1Wins));
    // What the tally says, in sight and read out where the focus lands.
    scroll_->ensureWidgetVisible(classLines_);
    classLines_->setFocus();
}

// Draws everything afresh, whichever fact changed. It writes neither facts_ nor the class's
// fields, so the handler of those fields can call it without setting itself off again.
void LabWindow::Draw()
{
    const ui::LabView view = ui::LabViewOf(facts_, decimalSeparator_);
    Fill(*pairs_, view.pairs, FirstColumn::Heading);
    for (std::size_t i = 0; i < view.pairCells.size(); ++i) {
        // The pairs' colours come as one flat list, six to a row, and column 0 holds the first
        // die's face, hence the 1 added. Entry 8 is row 8 / 6 = 1 and column 8 % 6 + 1 = 3. This
        // has to follow Fill(), which has just made the items.
        QTableWidgetItem* item = pairs_->item(static_cast<int>(i / 6), static_cast<int>(i % 6) + 1);
        item->setBackground(Rgb(view.pairCells[i].background));
        item->setForeground(Rgb(view.pairCells[i].foreground));
        item->setTextAlignment(Qt::AlignCenter);
    }
    pairsLines_->setText(Joined(view.pairsLines));
    Fill(*odds_, view.odds, FirstColumn::Cells);
    oddsLines_->setText(Joined(view.oddsLines));
    Fill(*throws_, view.throwsDistribution, FirstColumn::Cells);
    classLines_->setText(Joined(view.classLines));
    gameLine_->setText(Text(view.gameLine));
    // An empty label would still be a stop for Tab with nothing to read, so it is hidden.
    gameLine_->setVisible(!view.gameLine.empty());
    useGame_->setVisible(view.gameOffer.has_value());
    if (view.gameOffer)
        useGame_->setText(Text(view.gameOffer->button));

    simulationPart_->setVisible(view.simulation.has_value());
    if (view.simulation) {
        simulationHeading_->setText(Text(view.simulation->heading));
        simulationLines_->setText(Joined(view.simulation->lines));
        // The dereference relies on the view having a simulation only when facts_ has one. Plot
        // and tables are drawn from the same run, so they agree.
        const std::string svg = ui::LabPlotSvg(facts_.odds, *facts_.simulation, decimalSeparator_);
        plot_->load(QByteArray::fromStdString(svg));
        // A screen reader gets nothing from the picture itself, so it is given the section's
        // heading as its name and a description that points to the tables.
        plot_->setAccessibleName(Text(view.simulation->heading));
        plot_->setAccessibleDescription(
            QStringLiteral("Gráfico da frequência das vitórias do 1º jogador e dos lançamentos por partida; "
                           "os números estão nas tabelas."));
        Fill(*runningShare_, view.simulation->runningShare, FirstColumn::Cells);
    }
}

} // namespace tarvelo::desktop
