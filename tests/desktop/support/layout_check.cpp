/*
 * Compares a built window with tables of expected figures and records each difference as a test
 * failure. The checks that take rows look their controls up by object name and go on to the next
 * row when one is not found. Colours take the longest path: ExpectColours decides whether the
 * control should fill its background, ExpectPainted compares by kind of colour, and for a system
 * colour FollowsScheme swaps the palette of the whole application for a moment. The checks need a
 * live QApplication, and that palette is put back before the next row is looked at.
 */
#include "layout_check.h"

#include "desktop/widgets/line_shape.h"
#include "desktop/widgets/system_colour.h"
#include "desktop/widgets/twips.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace tarvelo::testing {
namespace {

using ui::Colour;

// Searches the window's whole tree of children, not just the direct ones. The failure is recorded
// here, so a caller that gets nullptr has only to skip its row.
QWidget* Find(const QWidget& window, const char* name)
{
    auto* control = window.findChild<QWidget*>(QString::fromUtf8(name));
    if (!control)
        ADD_FAILURE() << "window " << window.objectName().toStdString() << " has no control "
                      << name;
    return control;
}

// What the user reads on the control, or nothing for a control without text.
std::optional<QString> ShownText(const QWidget& control)
{
    // Empty text and no text are kept apart: a blank label gives an empty string, which matches an
    // expected "", while another kind of control gives nullopt, which ExpectControls reports as a
    // failure.
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        // A single ampersand marks a shortcut and is not shown; a doubled one
        // shows as one.
        const QString text = button->text();
        QString shown;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The increment steps over the ampersand to the character after it: "&OK" gives "OK",
            // and in "A && B" the second ampersand is appended, giving "A & B". An ampersand at
            // the very end has nothing after it, so the loop stops before reading past the text.
            if (text[i] == QLatin1Char('&') && ++i == text.size())
                break;
            shown.append(text[i]);
        }
        return shown;
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        return edit->text();
    return std::nullopt;
}

std::string ColourName(const QColor& colour)
{
    // The name has the form #rrggbb, so a failed check prints readable hex; opacity takes no part
    // in the comparison.
    return colour.name().toStdString();
}

// Whether the control's role follows the application palette: a probe colour
// put into the application palette must reach the control.
bool FollowsScheme(const QWidget& control, QPalette::ColorRole role)
{
    const QPalette original = QApplication::palette();
    QPalette probe = original;
    const QColor probeColour(0x12, 0x34, 0x56);
    probe.setColor(role, probeColour);
    // Widgets take a new application palette through posted events.
    QApplication::setPalette(probe);
    // Delivers the palette events to all receivers at once, as no event loop runs between the
    // change and the reading below. A control holding a copied colour keeps it and so misses the
    // probe.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    const bool follows = control.palette().color(role) == probeColour;
    QApplication::setPalette(original);
    // The restored palette has to be delivered as well, or the controls would still show the probe
    // colour to the checks that follow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    return follows;
}

// The role is the one the control itself paints with. defaultColour is read only when the expected
// kind is Default.
void ExpectPainted(const QWidget& control, const char* what, QPalette::ColorRole role,
                   const ui::Colour& expected, const QColor& defaultColour)
{
    const std::string name = control.objectName().toStdString();
    const QColor actual = control.palette().color(role);
    switch (expected.kind) {
    case ui::Colour::Kind::Default:
        EXPECT_EQ(ColourName(actual), ColourName(defaultColour)) << name << ": " << what;
        break;
    case ui::Colour::Kind::Rgb:
        EXPECT_EQ(ColourName(actual), ColourName(QColor::fromRgb(expected.rgb)))
            << name << ": " << what;
        break;
    case ui::Colour::Kind::System: {
        // A system colour has no fixed value to compare, so the check is of the link instead: the
        // control must paint with the matching role, and that role must follow the application
        // palette.
        const QPalette::ColorRole systemRole = desktop::widgets::PaletteRole(expected.role);
        EXPECT_EQ(role, systemRole) << name << ": " << what << " takes another palette role";
        EXPECT_TRUE(FollowsScheme(control, systemRole))
            << name << ": " << what << " is a copied colour, not the desktop's role";
        break;
    }
    }
}

// Whether the control fills its own background: text boxes and buttons are
// drawn whole by the style, the others only when asked to fill.
bool FillsBackground(const QWidget& control)
{
    return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QPushButton*>(&control)
        || control.autoFillBackground();
}

} // namespace

void ExpectControls(const QWidget& window, std::span<const ExpectedControl> rows)
{
    for (const ExpectedControl& row : rows) {
        const QWidget* control = Find(window, row.name);
        if (!control)
            continue;
        const QRect expected = desktop::widgets::TwipsToPixelRect(row.left, row.top, row.width, row.height);
        EXPECT_EQ(control->geometry(), expected) << row.name << ": geometry in pixels";

        if (row.caption) {
            const std::optional<QString> text = ShownText(*control);
            if (!text)
                ADD_FAILURE() << row.name << ": a control without a caption";
            else
                EXPECT_EQ(text->toStdString(), row.caption) << row.name << ": caption";
        }

        if (row.points > 0) {
            const QFont font = control->font();
            // family() gives the family asked for, not the font found on the machine, so this
            // holds even where that font is not installed.
            EXPECT_EQ(font.family().toStdString(), "Comic Sans MS") << row.name << ": font family";
            // A font sized in pixels has a point size of -1 and fails here.
            EXPECT_NEAR(font.pointSizeF(), row.points, 0.001) << row.name << ": font size";
            EXPECT_EQ(font.bold(), row.bold) << row.name << ": bold";
            EXPECT_EQ(font.italic(), row.italic) << row.name << ": italic";
        }
    }
}

void ExpectColours(const QWidget& window, std::span<const ExpectedColours> rows)
{
    for (const ExpectedColours& row : rows) {
        const QWidget* control = Find(window, row.name);
        if (!control)
            continue;
        if (row.back.kind == ui::Colour::Kind::Default) {
            EXPECT_FALSE(control->autoFillBackground())
                << row.name << ": fills a background of its own";
        } else {
            EXPECT_TRUE(FillsBackground(*control)) << row.name << ": fills no background";
            // The empty default colour is never read, because a Default background has been dealt
            // with in the branch above.
            ExpectPainted(*control, "background", control->backgroundRole(), row.back, {});
        }
        ExpectPainted(*control, "text colour", control->foregroundRole(), row.fore, Qt::black);
    }
}

void ExpectLines(const QWidget& window, std::span<const ExpectedLine> rows)
{
    for (const ExpectedLine& row : rows) {
        const QWidget* control = Find(window, row.name);
        if (!control)
            continue;
        const auto* line = qobject_cast<const desktop::widgets::LineShape*>(control);
        if (!line) {
            ADD_FAILURE() << row.name << ": not a line";
            continue;
        }
        // The end points as the parent's pixels, whatever box the widget spans.
        EXPECT_EQ(line->from(), desktop::widgets::TwipsToPixels(row.x1, row.y1)) << row.name << ": start";
        // The ends are compared in order, so a line with the right ends swapped round fails.
        EXPECT_EQ(line->to(), desktop::widgets::TwipsToPixels(row.x2, row.y2)) << row.name << ": end";
        EXPECT_EQ(ColourName(line->colour()), ColourName(QColor::fromRgb(row.rgb)))
            << row.name << ": colour";
    }
}

void ExpectTabOrder(const QWidget& window, const std::vector<QString>& names)
{
    // The same test Qt applies when Tab looks for the next control.
    const auto takesTab = [&window](const QWidget* w) {
        // Strong focus includes the Tab bit and passes, click focus alone does not. isVisibleTo
        // asks whether the control would show if the window did, so the window itself need not be
        // shown.
        return w != &window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
            && !w->focusProxy() && w->isVisibleTo(&window) && w->isEnabled()
            && window.isAncestorOf(w);
    };
    // Tab starts at the window's focus widget, or else at the first control
    // after the window in the focus chain, and goes round the chain's ring.
    const QWidget* start = window.focusWidget();
    // If nothing takes Tab, the walk comes back to the window itself, and only an empty list of
    // names then matches.
    if (!start || !takesTab(start)) {
        start = window.nextInFocusChain();
        while (start != &window && !takesTab(start))
            start = start->nextInFocusChain();
    }
    QStringList visited;
    if (start != &window) {
        // The start is visited first and also ends the round. With a ring of window, A, disabled B
        // and C, and the focus on C, the result is "C A".
        const QWidget* w = start;
        do {
            if (takesTab(w))
                visited.append(w->objectName());
            w = w->nextInFocusChain();
        } while (w != start);
    }
    const QStringList expected(names.begin(), names.end());
    EXPECT_EQ(visited.join(QLatin1Char(' ')).toStdString(),
              expected.join(QLatin1Char(' ')).toStdString())
        << "tab order of window " << window.objectName().toStdString();
}

void ExpectClientArea(const QWidget& window, const char* caption, int widthTwips, int heightTwips)
{
    const std::string name = window.objectName().toStdString();
    EXPECT_TRUE(window.isWindow()) << name << ": not a top-level window";
    EXPECT_EQ(window.windowTitle().toStdString(), caption) << name << ": caption";
    // A widget's size leaves out the window frame, so it is the client area.
    EXPECT_EQ(window.size(), desktop::widgets::TwipsToPixelSize(widthTwips, heightTwips))
        << name << ": client area in pixels";
}

void ExpectSunkenBorders(const QWidget& window, std::span<const char* const> names)
{
    for (const char* name : names) {
        QWidget* control = window.findChild<QWidget*>(QString::fromUtf8(name));
        if (!control) {
            ADD_FAILURE() << "no control " << name;
            continue;
        }
        // Offsets below are pixels of the grabbed image, which equal widget pixels at a device
        // pixel ratio of 1. Sides are sampled at their middle, away from the corners where two
        // colours meet: in a 100 by 20 image the outer left is (0, 9) and the inner right (98, 9).
        const QImage shot = control->grab().toImage();
        const QPalette& colours = control->palette();
        const int right = shot.width() - 1;
        const int bottom = shot.height() - 1;
        EXPECT_EQ(shot.pixel(0, bottom / 2), colours.dark().color().rgb()) << name << ": outer left";
        EXPECT_EQ(shot.pixel(right / 2, 0), colours.dark().color().rgb()) << name << ": outer top";
        EXPECT_EQ(shot.pixel(1, bottom / 2), colours.shadow().color().rgb()) << name << ": inner left";
        EXPECT_EQ(shot.pixel(right, bottom / 2), colours.light().color().rgb()) << name << ": outer right";
        EXPECT_EQ(shot.pixel(right / 2, bottom), colours.light().color().rgb()) << name << ": outer bottom";
        EXPECT_EQ(shot.pixel(right - 1, bottom / 2), colours.midlight().color().rgb()) << name << ": inner right";
    }
}

void ExpectBorder(const QWidget& window, ui::BorderStyle border)
{
    const std::string name = window.objectName().toStdString();
    const Qt::WindowFlags flags = window.windowFlags();
    const bool fixed = border == ui::BorderStyle::FixedSingle;
    // Comparing with the flag checks both ways: a fixed window must have equal limits, and a
    // sizable one must not.
    EXPECT_EQ(window.minimumSize() == window.maximumSize(), fixed) << name << ": fixed size";
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), !fixed) << name << ": minimise button";
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), !fixed) << name << ": maximise button";
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << name << ": close button";
}

} // namespace tarvelo::testing
