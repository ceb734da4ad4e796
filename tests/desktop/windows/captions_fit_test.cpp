// Every caption of the fixed windows fits its control at the layout's font,
// in each language the program speaks: a button's text on one line inside
// the button's margins, a label's words wrapped inside its width and
// height, as the window builder draws them.
#include "core/texts.h"
#include "desktop/widgets/window_builder.h"
#include "ui/board_layout.h"
#include "ui/instructions_layout.h"
#include "ui/results_layout.h"
#include "ui/title_layout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace tarvelo::testing {
namespace {

class CaptionsFit : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(ChooseLanguage(GetParam())); }
    void TearDown() override { ChooseLanguage("pt_PT"); }
};

void ExpectButtonFits(const QPushButton& button)
{
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    const int needed = button.fontMetrics().horizontalAdvance(button.text()) + 2 * margin;
    EXPECT_LE(needed, button.width()) << button.objectName().toStdString() << " \"" << button.text().toStdString()
                                      << "\" needs " << needed << " px of " << button.width();
}

void ExpectLabelFits(const QLabel& label)
{
    const QFontMetrics metrics = label.fontMetrics();
    // A word longer than the label is never broken: it runs past the edge.
    for (const QString& word : label.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        EXPECT_LE(metrics.horizontalAdvance(word), label.width())
            << label.objectName().toStdString() << ": \"" << word.toStdString() << "\" is wider than the label";
    const int height = metrics.boundingRect(QRect(0, 0, label.width(), 100000), Qt::TextWordWrap, label.text()).height();
    EXPECT_LE(height, label.height()) << label.objectName().toStdString() << " \"" << label.text().toStdString()
                                      << "\" wraps to " << height << " px of " << label.height();
}

TEST_P(CaptionsFit, EveryCaptionFitsItsControl)
{
    int measured = 0;
    for (const ui::WindowSpec& sheet : {ui::TitleLayout(), ui::BoardLayout(), ui::ResultsLayout(), ui::InstructionsLayout()}) {
        const auto window = desktop::widgets::BuildWindow(sheet);
        for (const ui::ControlSpec& row : sheet.controls) {
            if (row.caption.empty())
                continue;
            QWidget& control = desktop::widgets::FindControl(*window, row.name);
            if (const auto* button = qobject_cast<QPushButton*>(&control)) {
                ExpectButtonFits(*button);
                ++measured;
            } else if (const auto* label = qobject_cast<QLabel*>(&control)) {
                ExpectLabelFits(*label);
                ++measured;
            }
        }
    }
    // The four windows' buttons and captioned labels, all of them.
    EXPECT_GT(measured, 30);
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionsFit, ::testing::Values("pt_PT", "en"));

} // namespace
} // namespace tarvelo::testing
