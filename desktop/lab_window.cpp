#include "desktop/lab_window.h"

#include "desktop/lab_printing.h"
#include "desktop/widgets/accessibility.h"
#include "desktop/widgets/announcer.h"
#include "desktop/widgets/enter_presses.h"
#include "desktop/widgets/flow_layout.h"
#include "core/texts.h"
#include "ui/lab_names.h"
#include "ui/lab_printing_texts.h"
#include "ui/lab_plot.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <type_traits>
#include <variant>

namespace tarvelo::desktop {
namespace {

// The plot at three quarters of its own size fits a projector's 1024
// pixels; a narrower window draws it smaller, never below this width.
constexpr double kPlotScale = 0.75;
constexpr int kNarrowestPlot = 480;
// A progress bar counts in thousandths: a thousand million matches overflow
// its int.
constexpr int kProgressSteps = 1000;

QString ToQt(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QString Joined(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts << ToQt(line);
    return texts.join(QLatin1Char('\n'));
}

QLabel* Heading(int points)
{
    auto* heading = new QLabel;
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

QTableWidget* Table()
{
    auto* table = new QTableWidget;
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false); // Tab leaves the table, the arrows move in it
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Never squeezed below its contents: a window narrower than a table
    // scrolls sideways rather than cut a column off.
    table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    table->verticalHeader()->setVisible(false);
    return table;
}

// A plot as wide as the window shows (LabWindow::FitPlot), up to its
// own size, its height in proportion, so that its axes and legend are
// never cut off.
class PlotPicture final : public QSvgWidget {
public:
    PlotPicture()
    {
        // Its height is the one for its width: a fixed height would be the
        // size hint's, drawn squeezed, with the rest of its place left empty.
        // The lab's column ends in a stretch, which takes any height to spare.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setMaximumWidth(ui::kLabPlotWidth);
    }

    // The picture's own size, or the lab's plot's before any is loaded.
    [[nodiscard]] QSize Own() const
    {
        const QSize own = renderer()->defaultSize();
        return own.isEmpty() ? QSize(ui::kLabPlotWidth, ui::kLabPlotHeight) : own;
    }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // A layout may offer more width than the picture takes: its height is
    // that of the width it is drawn at, with no margin above or below.
    [[nodiscard]] int heightForWidth(int width) const override
    {
        return std::min(width, maximumWidth()) * Own().height() / Own().width();
    }
    [[nodiscard]] QSize sizeHint() const override
    {
        const int width = static_cast<int>(Own().width() * kPlotScale);
        return {width, heightForWidth(width)};
    }
    [[nodiscard]] QSize minimumSizeHint() const override { return {kNarrowestPlot, heightForWidth(kNarrowestPlot)}; }
};

QColor Rgb(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// Every table keeps its first column as cells, the pairs' table too: a
// screen reader reading a row reads its cells and never its header, and the
// first die's face is what makes the row's pairs mean anything. A first
// column that heads its rows is painted as a heading.
void Fill(QTableWidget& table, const ui::LabTable& rows)
{
    table.setAccessibleName(ToQt(rows.caption));
    table.setColumnCount(static_cast<int>(rows.columns.size()));
    table.setRowCount(static_cast<int>(rows.rows.size()));
    QStringList columns;
    for (const std::string& column : rows.columns)
        columns << ToQt(column);
    table.setHorizontalHeaderLabels(columns);
    std::size_t coloured = 0;
    for (std::size_t row = 0; row < rows.rows.size(); ++row) {
        const auto& cells = rows.rows[row];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(ToQt(cells[column]));
            if (column > 0 && coloured < rows.colours.size()) {
                item->setBackground(Rgb(rows.colours[coloured].background));
                item->setForeground(Rgb(rows.colours[coloured].foreground));
                item->setTextAlignment(Qt::AlignCenter);
                ++coloured;
            }
            table.setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    }
    if (rows.firstColumnHeads) {
        const QPalette& colours = table.horizontalHeader()->palette();
        for (int row = 0; row < table.rowCount(); ++row) {
            QTableWidgetItem* head = table.item(row, 0);
            head->setFlags(Qt::ItemIsEnabled);
            head->setBackground(colours.button());
            head->setForeground(colours.buttonText());
            head->setTextAlignment(Qt::AlignCenter);
        }
    }
    table.resizeColumnsToContents();
    table.resizeRowsToContents();
}

// The caption before a field, which a click on it focuses, kept on the
// field's row as the row wraps.
void AddCaptioned(QLayout& row, QWidget& control, const QString& caption)
{
    control.setAccessibleName(caption);
    auto* pair = new QWidget;
    auto* line = new QHBoxLayout(pair);
    line->setContentsMargins(0, 0, 0, 0);
    // Translators: a field's caption before it, as "Semente:".
    auto* label = new QLabel(
        QString::fromStdString(Filled(Text("{caption}:"), {{"caption", caption.toStdString()}})));
    label->setBuddy(&control);
    line->addWidget(label);
    line->addWidget(&control);
    row.addWidget(pair);
}

void ApplyControl(QWidget& widget, const ui::LabControl& control)
{
    // The flow holds what the controls show: putting it back tells the flow
    // nothing new.
    const QSignalBlocker quiet(widget);
    widget.setEnabled(control.enabled);
    widget.setVisible(control.shown);
    switch (control.kind) {
    case ui::LabControlKind::Field: {
        auto& edit = static_cast<QLineEdit&>(widget);
        if (edit.text() != ToQt(control.text))
            edit.setText(ToQt(control.text));
        break;
    }
    case ui::LabControlKind::Button:
        static_cast<QPushButton&>(widget).setText(ToQt(control.caption));
        if (!control.accessibleName.empty())
            widget.setAccessibleName(ToQt(control.accessibleName));
        break;
    case ui::LabControlKind::Progress:
        static_cast<QProgressBar&>(widget).setValue(
            static_cast<int>(control.value * kProgressSteps / std::max<std::uint64_t>(control.maximum, 1)));
        break;
    }
}

// A row whose controls come and go (a button for each of the class's
// groups) is made again; one whose controls only change is drawn again.
bool SameControls(const ui::LabSection& drawn, const ui::LabSection& section)
{
    const auto* before = std::get_if<ui::LabControls>(&drawn.content);
    const auto* after = std::get_if<ui::LabControls>(&section.content);
    return !before || !after ||
           std::equal(before->controls.begin(), before->controls.end(), after->controls.begin(),
                      after->controls.end(),
                      [](const ui::LabControl& a, const ui::LabControl& b) { return a.name == b.name; });
}

} // namespace

LabWindow::LabWindow(ui::LabRequests& requests, std::string decimalSeparator, QWidget* parent)
    : QWidget(parent), requests_(requests), decimalSeparator_(std::move(decimalSeparator))
{
    // The window's status is announced, which a reader hears only through
    // the program's own accessible interfaces.
    widgets::InstallAccessibility();
    auto* page = new QWidget;
    column_ = new QVBoxLayout(page);
    title_ = Heading(18);
    column_->addWidget(title_);
    column_->addStretch();

    scroll_ = new QScrollArea;
    scroll_->setWidget(page);
    scroll_->setWidgetResizable(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll_);
    // The plots follow the width the lab's column shows, which is known
    // once the scroll area's viewport has it: the window's own resize comes
    // before its layout hands the viewport the new width.
    scroll_->viewport()->installEventFilter(this);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { requests_.OnCancel(); });
}

// simulation_ is a child of this window, so the base class deletes it after the members here are
// gone. Its destructor cancels and waits for the worker, and its queued calls are dropped, so no
// callback reaches a window half destroyed. Destroying the window during a run takes as long as
// the worker needs to stop.
LabWindow::~LabWindow() = default;

void LabWindow::Draw(const ui::LabView& view)
{
    const bool same = std::equal(drawn_.begin(), drawn_.end(), view.sections.begin(), view.sections.end(),
                                 [](const Drawn& drawn, const ui::LabSection& section) {
                                     return drawn.section.name == section.name &&
                                            drawn.section.content.index() == section.content.index() &&
                                            SameControls(drawn.section, section);
                                 });
    if (!same)
        Build(view);
    setWindowTitle(ToQt(view.title));
    title_->setText(ToQt(view.title));
    // Only what changed is drawn again: a table filled anew would lose a
    // reader's place in it.
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        if (!(drawn_[i].section == view.sections[i]))
            Apply(drawn_[i], view.sections[i]);
    }
    // A picture just loaded may be of another size.
    FitPlot();
}

void LabWindow::Build(const ui::LabView& view)
{
    // A section that stays keeps its widgets: a field being typed into can
    // bring a refusal below it, and the field, still in its key's event,
    // must stay as it is, focus and all.
    std::vector<Drawn> before = std::move(drawn_);
    drawn_.clear();
    for (const ui::LabSection& section : view.sections) {
        const auto same = std::find_if(before.begin(), before.end(), [&](const Drawn& drawn) {
            return drawn.widget && drawn.section.name == section.name &&
                   drawn.section.content.index() == section.content.index() && SameControls(drawn.section, section);
        });
        // In the view's order, below the title; a new one is drawn once it is
        // in its place, as a widget shown before it has a parent is a window.
        const int place = static_cast<int>(drawn_.size()) + 1;
        if (same != before.end()) {
            drawn_.push_back(*same);
            same->widget = nullptr;
            column_->removeWidget(drawn_.back().widget);
            column_->insertWidget(place, drawn_.back().widget);
            continue;
        }
        drawn_.push_back({section, Make(section)});
        column_->insertWidget(place, drawn_.back().widget);
        Apply(drawn_.back(), section);
    }
    for (const Drawn& gone : before) {
        if (!gone.widget)
            continue;
        column_->removeWidget(gone.widget);
        gone.widget->hide();
        gone.widget->setParent(nullptr);
        gone.widget->deleteLater();
    }
    // Tab follows the view's order too.
    QWidget* previous = nullptr;
    for (const Drawn& drawn : drawn_) {
        QList<QWidget*> inside = drawn.widget->findChildren<QWidget*>();
        inside.prepend(drawn.widget);
        for (QWidget* control : inside) {
            if (control->focusPolicy() == Qt::NoFocus)
                continue;
            if (previous)
                setTabOrder(previous, control);
            previous = control;
        }
    }
    FitPlot();
}

QWidget* LabWindow::Make(const ui::LabSection& section)
{
    const auto make = [&](const auto& content) -> QWidget* {
        using Content = std::decay_t<decltype(content)>;
        QWidget* widget = nullptr;
        if constexpr (std::is_same_v<Content, ui::LabHeading>) {
            widget = Heading(content.minor ? 12 : 14);
        } else if constexpr (std::is_same_v<Content, ui::LabSentences>) {
            widget = Sentences();
        } else if constexpr (std::is_same_v<Content, ui::LabTable>) {
            widget = Table();
        } else if constexpr (std::is_same_v<Content, ui::LabPlot>) {
            widget = new PlotPicture;
        } else {
            return MakeControls(section, content);
        }
        widget->setObjectName(ToQt(section.name));
        return widget;
    };
    return std::visit(make, section.content);
}

QWidget* LabWindow::MakeControls(const ui::LabSection& section, const ui::LabControls& row)
{
    auto* part = new QWidget;
    auto* lines = new QVBoxLayout(part);
    lines->setContentsMargins(0, 0, 0, 0);
    // The sentence the row answers, above it, named as the row.
    QLabel* sentence = Sentences();
    sentence->setObjectName(ToQt(section.name));
    lines->addWidget(sentence);
    auto* controls = new widgets::FlowLayout;
    lines->addLayout(controls);
    for (const ui::LabControl& control : row.controls) {
        const QString name = ToQt(control.name);
        const std::string key = control.name;
        QWidget* made = nullptr;
        switch (control.kind) {
        case ui::LabControlKind::Field: {
            // Whatever is typed stays as typed: the lab's flow reads it and
            // says what is wrong with it, if anything.
            auto* edit = new QLineEdit;
            // A drawn seed's 16 digits, whole.
            edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000000000000000000")));
            connect(edit, &QLineEdit::textChanged, this,
                    [this, key](const QString& text) { requests_.OnEdit(key, text.toStdString()); });
            connect(edit, &QLineEdit::returnPressed, this, [this, key] { requests_.OnEnter(key); });
            AddCaptioned(*controls, *edit, ToQt(control.caption));
            made = edit;
            break;
        }
        case ui::LabControlKind::Button: {
            auto* button = new QPushButton;
            widgets::PressWithEnterToo(*button);
            connect(button, &QPushButton::clicked, this, [this, key] { requests_.OnPress(key); });
            controls->addWidget(button);
            made = button;
            break;
        }
        case ui::LabControlKind::Progress: {
            auto* bar = new QProgressBar;
            bar->setAccessibleName(ToQt(control.caption));
            bar->setRange(0, kProgressSteps);
            bar->setTextVisible(true);
            bar->setMinimumWidth(bar->fontMetrics().averageCharWidth() * 24);
            controls->addWidget(bar);
            made = bar;
            break;
        }
        }
        made->setObjectName(name);
    }
    return part;
}

void LabWindow::Apply(Drawn& drawn, const ui::LabSection& section)
{
    drawn.section = section;
    QWidget& widget = *drawn.widget;
    widget.setVisible(!ui::IsEmpty(section));
    const auto apply = [&](const auto& content) {
        using Content = std::decay_t<decltype(content)>;
        if constexpr (std::is_same_v<Content, ui::LabHeading>) {
            static_cast<QLabel&>(widget).setText(ToQt(content.text));
        } else if constexpr (std::is_same_v<Content, ui::LabSentences>) {
            static_cast<QLabel&>(widget).setText(Joined(content.lines));
        } else if constexpr (std::is_same_v<Content, ui::LabTable>) {
            Fill(static_cast<QTableWidget&>(widget), content);
        } else if constexpr (std::is_same_v<Content, ui::LabPlot>) {
            auto& plot = static_cast<QSvgWidget&>(widget);
            if (!content.svg.empty()) {
                plot.load(QByteArray::fromStdString(content.svg));
                plot.updateGeometry();
            }
            plot.setAccessibleName(ToQt(content.name));
            plot.setAccessibleDescription(ToQt(content.description));
        } else {
            auto* sentence = widget.findChild<QLabel*>(ToQt(section.name));
            sentence->setText(ToQt(content.sentence));
            sentence->setVisible(!content.sentence.empty());
            for (const ui::LabControl& control : content.controls)
                ApplyControl(*widget.findChild<QWidget*>(ToQt(control.name)), control);
        }
    };
    std::visit(apply, section.content);
}

void LabWindow::ShowProgress(std::uint64_t done, std::uint64_t matches)
{
    if (auto* bar = findChild<QProgressBar*>())
        bar->setValue(static_cast<int>(done * kProgressSteps / std::max<std::uint64_t>(matches, 1)));
}

void LabWindow::Focus(std::string_view name, ui::LabSight sight)
{
    auto* control = findChild<QWidget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (!control)
        return;
    control->setFocus();
    // The control a window still to be shown gives its focus to.
    if (!isVisible())
        setFocusProxy(control);
    if (sight == ui::LabSight::Kept) {
        scroll_->ensureWidgetVisible(control);
        return;
    }
    // Once the scroll area has taken the page's new height.
    QTimer::singleShot(0, this, [this, control] {
        constexpr int kMargin = 8;
        scroll_->verticalScrollBar()->setValue(control->mapTo(scroll_->widget(), QPoint(0, 0)).y() - kMargin);
    });
}

void LabWindow::Announce(const std::string& sentence)
{
    // The status line is where the focus is not: a listener hears it as
    // news, as the run starts, ends or is refused.
    desktop::widgets::Announce(*this, ToQt(sentence));
}

void LabWindow::Save(const ui::LabFile&)
{
    // Never asked: the window saves no files (SavesFiles).
}

void LabWindow::Print()
{
    namespace texts = ui::lab_printing_texts;
    const QString path = QFileDialog::getSaveFileName(this, ToQt(Text(texts::kWhere)),
                                                      ToQt(Text(texts::kSuggestedName)),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty() && !PrintTo(path))
        Announce(Filled(Text(texts::kFailed), {{"ficheiro", path.toStdString()}}));
}

bool LabWindow::PrintTo(const QString& pdfPath) const
{
    ui::LabView shown{title_->text().toStdString(), {}};
    for (const Drawn& drawn : drawn_)
        shown.sections.push_back(drawn.section);
    return PrintLab(shown, pdfPath);
}

bool LabWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize)
        FitPlot();
    return QWidget::eventFilter(watched, event);
}

void LabWindow::FitPlot()
{
    // A table wider than the window scrolls the lab sideways; the plots
    // stay within what shows.
    const QMargins margins = column_->contentsMargins();
    const int shown = scroll_->viewport()->width() - margins.left() - margins.right();
    // Every picture of the window is a PlotPicture.
    for (auto* picture : findChildren<QSvgWidget*>()) {
        auto* plot = static_cast<PlotPicture*>(picture);
        plot->setMaximumWidth(std::min(plot->Own().width(), shown));
        plot->updateGeometry();
    }
}

void LabWindow::showEvent(QShowEvent* event)
{
    requests_.OnLookAgain();
    QWidget::showEvent(event);
}

void LabWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        requests_.OnLookAgain();
    QWidget::changeEvent(event);
}

} // namespace tarvelo::desktop
