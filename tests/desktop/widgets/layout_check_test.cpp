// The layout checks the window tests rely on: a sheet that matches passes,
// and each kind of mismatch fails once, naming the control.
#include "tests/desktop/support/layout_check.h"

#include "demo_layout.h"
#include "desktop/widgets/window_builder.h"

#include <QPalette>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvelo::testing {
namespace {

using ::testing::HasSubstr;

// The failures a check reports, caught instead of failing this test.
std::vector<std::string> FailuresOf(const std::function<void()>& check)
{
    ::testing::TestPartResultArray results;
    {
        // The reporter diverts results only while it lives, so the inner braces end the
        // interception before the messages are read. It covers this thread alone: a failure raised
        // on another thread would still count against the running test.
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        check();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.emplace_back(results.GetTestPartResult(i).message());
    return messages;
}

struct MismatchCase {
    // Becomes the suffix of the test's name, so it must be unique among the rows and hold only
    // letters, digits and spaces.
    const char* what;
    ExpectedControl row;
    const char* message; // part of the one failure expected
};

class LayoutCheckTest : public ::testing::Test {
protected:
    // Built anew for each test, so a test may change the window's palette or controls without
    // touching the next one.
    std::unique_ptr<QWidget> window_ = desktop::widgets::BuildWindow(DemoLayout());
};

class LayoutCheckMismatchTest : public LayoutCheckTest,
                                public ::testing::WithParamInterface<MismatchCase> {};

TEST_P(LayoutCheckMismatchTest, MismatchFailsOnceNamingTheControl)
{
    const ExpectedControl row = GetParam().row;
    const auto failures =
        FailuresOf([&] { ExpectControls(*window_, std::span<const ExpectedControl>(&row, 1)); });
    // Fatal on purpose: the lines below index failures[0], which does not exist when the check
    // reported nothing.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], HasSubstr(row.name));
    EXPECT_THAT(failures[0], HasSubstr(GetParam().message));
}

// Each row departs from the demo sheet in one respect, so that exactly one failure is due. The
// geometry row, for example, has 255 where the sheet has 240, a difference of 15 twips or one
// pixel.
INSTANTIATE_TEST_SUITE_P(
    Rows, LayoutCheckMismatchTest,
    ::testing::Values(
        MismatchCase{"geometry", {"Command1", 120, 255, 1935, 735, "Lançar dados", 9.75}, "geometry"},
        MismatchCase{"caption", {"Command1", 120, 240, 1935, 735, "Lançar", 9.75}, "caption"},
        MismatchCase{"size", {"Command1", 120, 240, 1935, 735, "Lançar dados", 12}, "font size"},
        MismatchCase{"bold", {"Command1", 120, 240, 1935, 735, "Lançar dados", 9.75, false}, "bold"},
        MismatchCase{"italic", {"Label2", 120, 2160, 3615, 375, "  Nº de vitórias, à esquerda", 11.25, true, false}, "italic"},
        MismatchCase{"no caption", {"Shape1(0)", 4200, 3960, 495, 495, "", 0}, "without a caption"},
        MismatchCase{"absent", {"Command9", 0, 0, 0, 0, nullptr, 0}, "no control"}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "no
        // caption" becomes "no_caption".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(LayoutCheckTest, TheRightSheetPassesSilently)
{
    const ExpectedControl rows[] = {{"Command1", 120, 240, 1935, 735, "Lançar dados", 9.75}};
    const ExpectedColours colours[] = {
        {"Label1", ui::Rgb(kTeal), {}},
        {"Label2", ui::System(ui::SystemColour::ButtonFace), {}}};
    const ExpectedLine lines[] = {{"Line1", 4080, 3840, 6000, 3840, kFrameTeal}};
    // All six calls share one capture, so a false alarm from any of them makes the list non-empty
    // and its message is printed.
    EXPECT_THAT(FailuresOf([&] {
                    ExpectControls(*window_, rows);
                    ExpectColours(*window_, colours);
                    ExpectLines(*window_, lines);
                    ExpectTabOrder(*window_, {"Text1", "Picture1", "Command1"});
                    ExpectClientArea(*window_, "Demonstração: ç ã é ê ó º", 7200, 5400);
                    ExpectBorder(*window_, ui::BorderStyle::Sizable);
                }),
                ::testing::IsEmpty());
}

TEST_F(LayoutCheckTest, OtherChecksFailOnAWrongSheet)
{
    const ExpectedColours colours[] = {{"Label1", ui::Rgb(kBlue), {}}};
    EXPECT_EQ(FailuresOf([&] { ExpectColours(*window_, colours); }).size(), 1u);
    // The line ends at 6015 instead of 6000, one pixel off, to show that the smallest whole-pixel
    // slip is noticed.
    const ExpectedLine lines[] = {{"Line1", 4080, 3840, 6015, 3840, kFrameTeal}};
    EXPECT_EQ(FailuresOf([&] { ExpectLines(*window_, lines); }).size(), 1u);
    EXPECT_EQ(FailuresOf([&] { ExpectTabOrder(*window_, {"Text1", "Command1", "Picture1"}); }).size(), 1u);
    EXPECT_EQ(FailuresOf([&] { ExpectClientArea(*window_, "Demo", 7200, 5400); }).size(), 1u);
    // Unlike the checks above, a wrong border style yields three separate failures here. The count
    // depends on what ExpectBorder compares, so it has to move along with that function.
    EXPECT_EQ(FailuresOf([&] { ExpectBorder(*window_, ui::BorderStyle::FixedSingle); }).size(), 3u);
}

TEST_F(LayoutCheckTest, ASystemColourCopiedAtBuildTimeIsCaught)
{
    // The right role, but holding today's colour instead of following the scheme.
    QWidget& label = desktop::widgets::FindControl(*window_, "Label2");
    QPalette palette = label.palette();
    // Writing a role's own colour back changes nothing on screen, but marks the role as set on
    // this palette, so it stops following the inherited one. Comparing colours alone could not
    // tell the difference.
    palette.setColor(QPalette::Button, palette.color(QPalette::Button));
    label.setPalette(palette);
    const ExpectedColours colours[] = {{"Label2", ui::System(ui::SystemColour::ButtonFace), {}}};
    const auto failures = FailuresOf([&] { ExpectColours(*window_, colours); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], HasSubstr("Label2: background is a copied colour"));
}

} // namespace
} // namespace tarvelo::testing
