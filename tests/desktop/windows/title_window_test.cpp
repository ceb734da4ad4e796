// The title window: the session start with its two name prompts, the hand
// over to the board, "Sair", and the title picture cut off by its box.
#include "program_under_test.h"

#include "desktop/widgets/pictures.h"
#include "desktop/widgets/picture_frame.h"
#include "desktop/widgets/window_builder.h"
#include "ui/board_layout.h"
#include "ui/title_layout.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <optional>

namespace tarvelo::testing {
namespace {

const QString kTitle = QStringLiteral("Tarvelo");
const DialogCall kFirstPrompt{DialogCall::Kind::Prompt,
                              QStringLiteral("Insira o nome para o 1º Jogador:"), kTitle};
const DialogCall kSecondPrompt{DialogCall::Kind::Prompt,
                               QStringLiteral("Insira o nome para o 2º Jogador:"), kTitle};

struct Names {
    const char* description;
    std::optional<QString> answer1; // std::nullopt: Cancel
    std::optional<QString> answer2;
    const char* name1; // as the session and the board hold it
    const char* name2;
};

void PrintTo(const Names& names, std::ostream* out)
{
    *out << names.description;
}

class SessionStart : public ::testing::TestWithParam<Names> {
protected:
    ProgramUnderTest program;
};

TEST_P(SessionStart, AsksBothNamesThenOpensTheBoardWithThem)
{
    const Names& names = GetParam();
    program.Start();
    program.StartSession(names.answer1, names.answer2);

    EXPECT_EQ(program.dialogs.calls(), (QList<DialogCall>{kFirstPrompt, kSecondPrompt}));
    EXPECT_EQ(program.session.player1Name, names.name1);
    EXPECT_EQ(program.session.player2Name, names.name2);
    EXPECT_EQ(program.session.tally.matchesPlayed, 0);
    EXPECT_EQ(program.session.match.chipsLeft, 30);

    EXPECT_FALSE(program.title().isVisible());
    ASSERT_TRUE(program.board().isVisible());
    EXPECT_EQ(desktop::widgets::Control<QLabel>(program.board(), ui::board::kPlayer1Name).text().toStdString(),
              names.name1);
    EXPECT_EQ(desktop::widgets::Control<QLabel>(program.board(), ui::board::kPlayer2Name).text().toStdString(),
              names.name2);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SessionStart,
    ::testing::Values(
        Names{"FirstCancelled", std::nullopt, QStringLiteral("  José Conceição "), "",
              "  José Conceição "},
        Names{"SecondCancelled", QStringLiteral("Ana & <b>Rui</b>"), std::nullopt,
              "Ana & <b>Rui</b>", ""},
        Names{"BothCancelled", std::nullopt, std::nullopt, "", ""},
        Names{"SameNameTwice", QStringLiteral("Inês"), QStringLiteral("Inês"), "Inês", "Inês"}),
    [](const ::testing::TestParamInfo<Names>& info) { return std::string(info.param.description); });

TEST(TitleWindow, SairEndsTheProgramWithoutAskingAnything)
{
    ProgramUnderTest program;
    program.Start();

    EXPECT_EQ(ClickInEventLoop(program.title(), ui::title::kQuitButton), 0);
    EXPECT_EQ(VisibleWindows(), 0);
    EXPECT_TRUE(program.dialogs.calls().isEmpty());
    EXPECT_TRUE(program.session.player1Name.empty());
}

// The box keeps the size of its sheet and shows the picture at its own
// size from the top-left corner, inside the 2-pixel border.
TEST(TitleWindow, ShowsTheTopLeftOfTheTitlePictureUnscaled)
{
    ProgramUnderTest program;
    program.Start();
    // "class": the layout table has a row starter of the same name.
    auto& box = desktop::widgets::Control<desktop::widgets::PictureFrame>(program.title(), ui::title::kPicture);
    const QImage picture = desktop::widgets::TitlePicture().convertToFormat(QImage::Format_RGB32);
    ASSERT_GT(picture.width(), box.contentsRect().width());
    ASSERT_GT(picture.height(), box.contentsRect().height());
    ASSERT_EQ(box.contentsRect().topLeft(), QPoint(2, 2));

    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect visible(QPoint(0, 0), box.contentsRect().size());
    EXPECT_EQ(visible.size(), QSize(277, 261));
    EXPECT_TRUE(shown.copy(visible.translated(2, 2)) == picture.copy(visible))
        << "the box does not show the picture's top-left part at its own size";
}

} // namespace
} // namespace tarvelo::testing
