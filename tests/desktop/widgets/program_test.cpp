// The program as a whole: its end, the font every text asks for and Qt's own
// texts in Portuguese.
#include "desktop/widgets/program.h"

#include "demo_layout.h"
#include "desktop/widgets/window_builder.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarvelo::testing {
namespace {

int VisibleWindows()
{
    int visible = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        visible += widget->isVisible() ? 1 : 0;
    return visible;
}

// Runs the application's event loop with work queued for its first turn,
// and drops the quit a closing last window leaves behind for the next run.
int RunEventLoop(std::function<void()> work)
{
    QTimer::singleShot(0, std::move(work));
    const int code = QApplication::exec();
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    return code;
}

TEST(ProgramTest, EndProgramClosesEveryWindowAndTheEventLoopReturnsZero)
{
    const auto first = desktop::widgets::BuildWindow(DemoLayout());
    const auto second = desktop::widgets::BuildWindow(DemoLayout());
    const auto hidden = desktop::widgets::BuildWindow(DemoLayout());
    first->show();
    second->show();
    EXPECT_EQ(RunEventLoop(desktop::widgets::EndProgram), 0);
    EXPECT_EQ(VisibleWindows(), 0);
}

TEST(ProgramTest, ClosingTheLastVisibleWindowEndsTheProgramDespiteHiddenOnes)
{
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
    const auto shown = desktop::widgets::BuildWindow(DemoLayout());
    const auto hidden = desktop::widgets::BuildWindow(DemoLayout());
    shown->show();
    hidden->show();
    hidden->hide();
    EXPECT_EQ(RunEventLoop([&shown] { shown->close(); }), 0);
    EXPECT_EQ(VisibleWindows(), 0);
}

TEST(ProgramFontTest, ComicSansIsDrawnInComicNeue)
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(11.25);
    font.setBold(true);
    EXPECT_EQ(QFontInfo(font).family(), "Comic Neue");
    EXPECT_TRUE(QFontInfo(font).bold());
    font.setItalic(true);
    EXPECT_TRUE(QFontInfo(font).italic());
}

TEST(ProgramFontTest, TheFontHasEveryLetterOfThePortugueseTexts)
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(12);
    font.setBold(true);
    // The face itself, not a fallback that would stand in for missing letters.
    const QRawFont face = QRawFont::fromFont(font);
    EXPECT_EQ(face.familyName().toLower(), "comic neue");
    for (const QChar letter : QStringLiteral("çãéêóºàíúõâÇÉ"))
        EXPECT_TRUE(face.supportsCharacter(letter)) << QString(letter).toStdString();
}

// A right click on a text box: Qt builds this menu itself, from its own texts.
TEST(ProgramTextsTest, TheTextBoxContextMenuReadsInPortuguese)
{
    QLineEdit box;
    box.setText(QStringLiteral("Ana"));
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
    }
    EXPECT_EQ(texts, QStringList({"&Desfazer", "&Refazer", "Cor&tar", "&Copiar", "Co&lar",
                                  "Apagar", "Seleccionar Tudo"}));
}

// Portugal's catalogue predates these; the Brazilian one fills the gap.
TEST(ProgramTextsTest, TextsPortugalLacksComeFromTheBrazilianCatalogue)
{
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Cancelar");
}

} // namespace
} // namespace tarvelo::testing
