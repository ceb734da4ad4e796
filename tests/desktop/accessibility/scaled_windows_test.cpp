// Every window on a screen scaled by the factor this process runs at: each
// control drawn where its logical place falls, the chips round and smoothly
// edged, the frame lines whole, the die faces smoothly enlarged and the
// captions set in a font that grows with the screen. Compared with the
// control's own geometry at a few pixels, never with a stored picture.
#include "drawn.h"
#include "program_windows.h"
#include "core/rules.h"
#include "desktop/widgets/line_shape.h"
#include "desktop/widgets/window_builder.h"
#include "ui/board_layout.h"
#include "ui/instructions_layout.h"
#include "ui/layout.h"
#include "ui/results_layout.h"
#include "ui/title_layout.h"

#include <QFontMetricsF>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <ostream>
#include <span>
#include <string>

namespace tarvelo::testing {
namespace {

const QColor kNavy(0x00, 0x00, 0x40);
const QColor kFrameTeal(0x00, 0x80, 0x80);

class Scaled : public ::testing::Test {
protected:
    const double factor = ScreenFactor();
    ProgramWindows program;
};

// Where a control's edges are drawn: walking in from the navy around it,
// the first pixel of the control lies on its logical edge times the factor.
void ExpectEdgesAtScaledPlace(const Drawn& drawn, const QWidget& control, const char* edges)
{
    const std::string name = control.objectName().toStdString();
    const QRectF box(control.geometry());
    const double f = drawn.factor();
    const int midX = drawn.At(box.center()).x();
    const int midY = drawn.At(box.center()).y();
    const auto expectEdge = [&](char edge, QPoint from, QPoint step, double expected) {
        if (!QString::fromLatin1(edges).contains(QLatin1Char(edge)))
            return;
        const std::optional<QPoint> found = drawn.FirstNot(from, step, kNavy);
        ASSERT_TRUE(found) << name << ": edge " << edge << " not found";
        EXPECT_NEAR(step.x() != 0 ? found->x() : found->y(), expected, 1.0)
            << name << ": edge " << edge;
    };
    // Walks start outside the control by a few device pixels, on the window.
    const int out = 3;
    const double left = box.left() * f;
    const double right = (box.left() + box.width()) * f;
    const double top = box.top() * f;
    const double bottom = (box.top() + box.height()) * f;
    expectEdge('l', {int(std::floor(left)) - out, midY}, {1, 0}, left);
    expectEdge('r', {int(std::ceil(right)) + out, midY}, {-1, 0}, right - 1);
    expectEdge('t', {midX, int(std::floor(top)) - out}, {0, 1}, top);
    expectEdge('b', {midX, int(std::ceil(bottom)) + out}, {0, -1}, bottom - 1);
}

TEST_F(Scaled, EveryWindowIsDrawnAtTheScreensFactor)
{
    for (const Window which :
         {Window::Title, Window::Board, Window::Results, Window::Instructions}) {
        QWidget& window = program.Open(which);
        const Drawn drawn(window);
        const std::string name = window.objectName().toStdString();
        EXPECT_DOUBLE_EQ(window.devicePixelRatioF(), factor) << name;
        EXPECT_DOUBLE_EQ(drawn.factor(), factor) << name;
        EXPECT_NEAR(drawn.image().width(), window.width() * factor, 1.0) << name;
        EXPECT_NEAR(drawn.image().height(), window.height() * factor, 1.0) << name;
    }
}

struct EdgeRow {
    const char* test;
    Window window;
    const char* control;
    const char* edges; // of l, t, r, b: those with the window's navy outside
};

void PrintTo(const EdgeRow& row, std::ostream* out)
{
    *out << row.test;
}

const EdgeRow kEdges[] = {
    {"TitleStart", Window::Title, ui::title::kStartButton, "ltrb"},
    {"TitleLeave", Window::Title, ui::title::kQuitButton, "ltrb"},
    {"TitlePicture", Window::Title, ui::title::kPicture, "ltrb"},
    {"BoardThrow", Window::Board, ui::board::kThrowButton, "ltrb"},
    {"BoardInstructions", Window::Board, ui::board::kInstructionsButton, "ltrb"},
    {"BoardDie1Heading", Window::Board, ui::board::kDie1Heading, "ltrb"},
    {"BoardDifference", Window::Board, ui::board::kDifference, "ltrb"},
    {"BoardChipsLeft", Window::Board, ui::board::kChipsLeft, "ltrb"},
    {"ResultsName1", Window::Results, ui::results::kPlayer1Name, "ltrb"},
    {"ResultsWins1", Window::Results, ui::results::kPlayer1Wins, "ltrb"},
    {"ResultsLeave", Window::Results, ui::results::kQuitButton, "ltrb"},
    {"InstructionsFirstRule", Window::Instructions, ui::instructions::kRulesHeading, "ltr"},
};

class ScaledControl : public Scaled, public ::testing::WithParamInterface<EdgeRow> {};

TEST_P(ScaledControl, IsDrawnAtItsLogicalPlaceTimesTheFactor)
{
    QWidget& window = program.Open(GetParam().window);
    ExpectEdgesAtScaledPlace(Drawn(window), desktop::widgets::FindControl(window, GetParam().control),
                             GetParam().edges);
}

INSTANTIATE_TEST_SUITE_P(Controls, ScaledControl, ::testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.test); });

// A pixel that is none of the given colours: a blend, as antialiasing and
// smooth scaling make them.
bool IsBlendOf(const QColor& colour, std::initializer_list<QColor> pure)
{
    for (const QColor& p : pure) {
        if (Near(colour, p, 6))
            return false;
    }
    return true;
}

TEST_F(Scaled, ChipsAreRoundSmoothDiscsAtTheirScaledPlaces)
{
    QWidget& board = program.Open(Window::Board);
    const Drawn drawn(board);
    const QColor outline = board.palette().color(QPalette::WindowText);
    struct Row {
        std::string chip;
        QColor fill;
    };
    // The last chip of the pile and the reserve: nothing lies on them, and
    // their lower right rims lie over the window.
    for (const Row& row : {Row{ui::ArrayElement(ui::board::kPile, kPileChips), QColor(0, 0, 0xFF)},
                           Row{ui::ArrayElement(ui::board::kPile, kReservePosition), QColor(0xFF, 0, 0)}}) {
        const QRectF box(desktop::widgets::FindControl(board, row.chip).geometry());
        const QPoint centre = drawn.At(box.center());
        EXPECT_EQ(drawn.ColourAt(centre), row.fill) << row.chip << ": centre";

        const auto isFill = [&row](const QColor& c) { return Near(c, row.fill, 6); };
        const auto [left, right] = drawn.Run(centre, {1, 0}, isFill);
        const auto [top, bottom] = drawn.Run(centre, {0, 1}, isFill);
        const double across = right.x() - left.x() + 1;
        const double down = bottom.y() - top.y() + 1;
        EXPECT_NEAR((left.x() + right.x() + 1) / 2.0, box.center().x() * factor, 1.0) << row.chip;
        EXPECT_NEAR((top.y() + bottom.y() + 1) / 2.0, box.center().y() * factor, 1.0) << row.chip;
        // The fill reaches to the thin outline, one logical pixel in.
        EXPECT_NEAR(across, (box.width() - 2) * factor, 2.0) << row.chip << ": width";
        EXPECT_NEAR(down, across, 1.0) << row.chip << ": round";

        // On the rim at 45 degrees, antialiasing blends outline and window.
        const double radius = box.width() / 2 * factor;
        const int diagonal = int(radius / std::numbers::sqrt2);
        const QPoint rim = centre + QPoint(diagonal, diagonal);
        int blends = 0;
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                const QColor colour = drawn.ColourAt(rim + QPoint(dx, dy));
                blends += IsBlendOf(colour, {kNavy, outline, row.fill}) ? 1 : 0;
            }
        }
        EXPECT_GT(blends, 0) << row.chip << ": a jagged rim";
    }
}

TEST_F(Scaled, FrameLinesAreWholeTealLinesAtTheirScaledPlaces)
{
    QWidget& board = program.Open(Window::Board);
    const Drawn drawn(board);
    for (const std::string& name : BoardLines()) {
        const auto& line = desktop::widgets::Control<desktop::widgets::LineShape>(board, name);
        const bool horizontal = line.from().y() == line.to().y();
        const QPoint along = horizontal ? QPoint(1, 0) : QPoint(0, 1);
        const QPoint across = horizontal ? QPoint(0, 1) : QPoint(1, 0);
        // From the end with the lower coordinate.
        const QPoint low(std::min(line.from().x(), line.to().x()),
                         std::min(line.from().y(), line.to().y()));
        const QPoint start = drawn.At(low);
        const QPoint span = line.to() - line.from();
        const int length = int(std::abs(horizontal ? span.x() : span.y()) * factor);
        // From end to end, corners included, with no gap.
        int gaps = 0;
        for (int i = 0; i <= length; ++i)
            gaps += drawn.ColourAt(start + along * i) == kFrameTeal ? 0 : 1;
        EXPECT_EQ(gaps, 0) << name << ": pixels along it that are not frame teal";

        // Three logical pixels wide, centred on its logical place.
        const double place = (horizontal ? line.from().y() : line.from().x()) * factor;
        // Clear of the lines that cross it, Line10 half way along Line6 and Line8.
        for (const int i : {length / 5, 3 * length / 5, 4 * length / 5}) {
            const auto [first, last] = drawn.Run(start + along * i, across,
                                                 [](const QColor& c) { return c == kFrameTeal; });
            const int a = horizontal ? first.y() : first.x();
            const int b = horizontal ? last.y() : last.x();
            EXPECT_NEAR(b - a + 1, desktop::widgets::kLineWidthPixels * factor, 1.0) << name << " at " << i;
            EXPECT_NEAR((a + b + 1) / 2.0, place, 1.0) << name << " at " << i;
        }
    }
}

// A point of a die face, in the face picture's own pixels.
struct FacePoint {
    int x;
    int y;
    bool pip; // dark pip or white face
};

constexpr FacePoint kFace1[] = {{36, 36, true}, {12, 12, false}, {60, 36, false}};
constexpr FacePoint kFace5[] = {
    {37, 37, true}, {17, 18, true}, {56, 56, true}, {37, 18, false}, {17, 37, false},
};

TEST_F(Scaled, DieFacesFillTheirScaledBoxesAtTheirScaledPoints)
{
    QWidget& board = program.Open(Window::Board);
    program.Throw(1, 5);
    const Drawn drawn(board);
    struct Row {
        const char* box;
        std::span<const FacePoint> points;
    };
    for (const Row& row : {Row{ui::board::kDie1Box, kFace1}, Row{ui::board::kDie2Box, kFace5}}) {
        const QWidget& box = desktop::widgets::FindControl(board, row.box);
        ExpectEdgesAtScaledPlace(drawn, box, "ltrb");
        // The picture starts inside the box's two-pixel border.
        const QPointF origin = QPointF(box.pos()) + QPointF(2, 2);
        for (const FacePoint& p : row.points) {
            const QColor colour = drawn.Colour(origin + QPointF(p.x + 0.5, p.y + 0.5));
            if (p.pip)
                EXPECT_LT(colour.lightness(), 60) << row.box << " pip at " << p.x << "," << p.y;
            else
                EXPECT_GT(colour.lightness(), 230) << row.box << " face at " << p.x << "," << p.y;
        }
    }
}

TEST_F(Scaled, DieFacesAreEnlargedSmoothly)
{
    if (factor != std::floor(factor) || factor < 2)
        GTEST_SKIP() << "only a whole factor shows it: each picture pixel becomes a square of them";
    QWidget& board = program.Open(Window::Board);
    program.Throw(1, 1);
    const Drawn drawn(board);
    // Copied pixel for pixel, every picture pixel would be a square of equal
    // device pixels; smoothed, the squares on the pip's edge are shaded.
    const int f = int(factor);
    const QPointF picture = QPointF(desktop::widgets::FindControl(board, ui::board::kDie1Box).pos()) + QPointF(2, 2);
    const QPoint origin = drawn.At(picture);
    int shaded = 0;
    for (int y = 24; y < 48; ++y) {
        for (int x = 24; x < 48; ++x) {
            const QPoint corner = origin + QPoint(x * f, y * f);
            const QColor first = drawn.ColourAt(corner);
            bool same = true;
            for (int dy = 0; dy < f; ++dy) {
                for (int dx = 0; dx < f; ++dx)
                    same = same && Near(drawn.ColourAt(corner + QPoint(dx, dy)), first, 4);
            }
            shaded += same ? 0 : 1;
        }
    }
    EXPECT_GT(shaded, 20) << "the pip's edge is made of equal squares";
}

TEST_F(Scaled, CaptionsAreSetInAFontThatGrowsWithTheFactor)
{
    struct Row {
        Window window;
        const char* button;
    };
    for (const Row& row : {Row{Window::Board, ui::board::kThrowButton},
                           Row{Window::Title, ui::title::kStartButton},
                           Row{Window::Results, ui::results::kQuitButton}}) {
        QWidget& window = program.Open(row.window);
        const Drawn drawn(window);
        const auto& button = desktop::widgets::Control<QPushButton>(window, row.button);
        const std::string name = window.objectName().toStdString() + "." + row.button;
        // The dark pixels of the caption inside the button's face.
        const QRect face = QRect(drawn.At(button.geometry().topLeft() + QPointF(4, 4)),
                                 drawn.At(button.geometry().bottomRight() - QPointF(3, 3)));
        int left = face.right();
        int right = face.left();
        for (int y = face.top(); y <= face.bottom(); ++y) {
            for (int x = face.left(); x <= face.right(); ++x) {
                if (drawn.ColourAt({x, y}).lightness() < 110) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        ASSERT_LT(left, right) << name << ": no caption drawn";
        const double ink = QFontMetricsF(button.font()).tightBoundingRect(button.text()).width();
        EXPECT_NEAR(right - left + 1, ink * factor, 2 + 0.08 * ink * factor)
            << name << ": caption width";
        EXPECT_NEAR((left + right + 1) / 2.0, QRectF(button.geometry()).center().x() * factor,
                    2 + factor)
            << name << ": caption centre";
    }
}

} // namespace
} // namespace tarvelo::testing
