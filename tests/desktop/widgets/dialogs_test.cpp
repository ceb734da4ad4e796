// The dialogs: the scripted stand-in the window tests use, and the real
// Qt dialogs, driven from inside their own event loops, each opening only
// once the key that closed the one before is up, and answered by no click
// begun on the one before.
#include "desktop/widgets/qt_dialogs.h"

#include "tests/desktop/support/keyboard.h"
#include "tests/desktop/support/scripted_dialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace tarvelo::testing {
namespace {

using ::testing::ElementsAre;

TEST(ScriptedDialogsTest, AnswersPromptsInOrderAndRecordsEveryDialog)
{
    ScriptedDialogs dialogs;
    dialogs.Answer(QStringLiteral("Zé Ninguém"));
    dialogs.Answer(std::nullopt);
    ScriptedDialogs& asked = dialogs;
    EXPECT_EQ(asked.AskText("Insira o nome para o 1º Jogador:", "Tarvelo"), "Zé Ninguém");
    EXPECT_EQ(asked.AskText("Insira o nome para o 2º Jogador:", "Tarvelo"), "");
    asked.ShowMessage("O jogo terminou !!", "Tarvelo");
    using Kind = DialogCall::Kind;
    EXPECT_THAT(dialogs.calls(),
                ElementsAre(DialogCall{Kind::Prompt, "Insira o nome para o 1º Jogador:", "Tarvelo"},
                            DialogCall{Kind::Prompt, "Insira o nome para o 2º Jogador:", "Tarvelo"},
                            DialogCall{Kind::Message, "O jogo terminou !!", "Tarvelo"}));
}

TEST(ScriptedDialogsTest, AnUnscriptedPromptFailsTheTest)
{
    static ScriptedDialogs dialogs;
    EXPECT_NONFATAL_FAILURE((void)dialogs.AskText("Nome?", "Tarvelo"), "did not script");
}

// Runs check on the modal dialog once it is up, from inside its event loop.
void WhenModal(std::function<void(QWidget&)> check)
{
    QTimer::singleShot(0, [check = std::move(check)] {
        const QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal) {
            ADD_FAILURE() << "no modal dialog is open";
            return;
        }
        check(*modal);
        // A check that stopped early must not leave the test waiting.
        if (auto* dialog = qobject_cast<QDialog*>(modal.data()); dialog && dialog->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->reject();
        }
    });
}

// As WhenModal, however long the dialog waits before it opens.
void WhenOpened(std::function<void(QWidget&)> check)
{
    QTimer::singleShot(0, [check = std::move(check)]() mutable {
        if (QApplication::activeModalWidget())
            WhenModal(std::move(check));
        else
            WhenOpened(std::move(check));
    });
}

QStringList ButtonTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const auto* button : dialog.findChildren<QPushButton*>())
        texts.append(button->text());
    texts.sort();
    return texts;
}

QPushButton& Button(const QWidget& dialog, const QString& text)
{
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return *button;
    }
    qFatal("the dialog has no button %s", qPrintable(text));
}

class QtDialogsTest : public ::testing::Test {
protected:
    desktop::widgets::QtDialogs dialogs_;
};

TEST_F(QtDialogsTest, NamePromptReturnsWhatWasTypedOnOk)
{
    WhenModal([](QWidget& modal) {
        auto* prompt = qobject_cast<QInputDialog*>(&modal);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->windowTitle(), "Tarvelo");
        EXPECT_EQ(prompt->labelText(), "Insira o nome para o 1º Jogador:");
        EXPECT_EQ(ButtonTexts(modal), QStringList({"Cancelar", "OK"}));
        auto* edit = modal.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        TypeText(*edit, "  Zé Ninguém ");
        QTest::mouseClick(&Button(modal, "OK"), Qt::LeftButton);
    });
    EXPECT_EQ(dialogs_.AskText("Insira o nome para o 1º Jogador:", "Tarvelo"), "  Zé Ninguém ");
}

TEST_F(QtDialogsTest, NamePromptReturnsEmptyOnCancelWhateverWasTyped)
{
    WhenModal([](QWidget& modal) {
        auto* edit = modal.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        TypeText(*edit, "Ana");
        QTest::mouseClick(&Button(modal, "Cancelar"), Qt::LeftButton);
    });
    EXPECT_EQ(dialogs_.AskText("Insira o nome para o 2º Jogador:", "Tarvelo"), "");
}

TEST_F(QtDialogsTest, MessageBoxShowsItsTextWithOneOkAndNoIcon)
{
    bool seen = false;
    WhenModal([&seen](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Tarvelo");
        EXPECT_EQ(box->text(), "O vencedor é o 2º jogador");
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(ButtonTexts(modal), QStringList({"OK"}));
        seen = true;
        QTest::mouseClick(&Button(modal, "OK"), Qt::LeftButton);
    });
    dialogs_.ShowMessage("O vencedor é o 2º jogador", "Tarvelo");
    EXPECT_TRUE(seen);
}

TEST_F(QtDialogsTest, DialogsOpenOverTheActiveWindow)
{
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    WhenModal([&window](QWidget& modal) {
        EXPECT_EQ(modal.parentWidget(), &window);
        EXPECT_TRUE(modal.isModal());
        QTest::keyClick(&modal, Qt::Key_Escape);
    });
    dialogs_.ShowMessage("O jogo terminou !!", "Tarvelo");
}

// The end of a match: its first message closed, then the next dialog. A
// message box closes on the press of Return, and the flow asks for the next
// dialog while the key is still down. Each dialog is answered whenever it
// opens, so a test that fails does not hang.
class NextDialogTest : public QtDialogsTest {
protected:
    NextDialogTest()
    {
        QObject::connect(&throwButton_, &QPushButton::clicked, [this] { ++throws_; });
        board_.show();
    }

    void CloseEndOfMatchMessage(std::function<void(QWidget&)> close)
    {
        WhenModal(std::move(close));
        dialogs_.ShowMessage("O jogo terminou !!", "Tarvelo");
    }

    // Whether the winner's message was open by the time the event loop first
    // turned, with nothing waited for.
    bool WinnerOpensAtOnce()
    {
        bool atOnce = false;
        QTimer::singleShot(0, [&atOnce] { atOnce = QApplication::activeModalWidget() != nullptr; });
        WhenOpened(ClickOk);
        dialogs_.ShowMessage("O vencedor é o 2º jogador", "Tarvelo");
        return atOnce;
    }

    static void PressReturn(QWidget& modal) { QTest::keyPress(&modal, Qt::Key_Return); }
    static void ClickOk(QWidget& modal) { QTest::mouseClick(&Button(modal, "OK"), Qt::LeftButton); }

    // What X sends while a key is kept down: a release and a press, both
    // marked as repeats.
    static void RepeatReturn(QWidget& window)
    {
        for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent repeat(type, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(&window, &repeat);
        }
    }

    // Where the keyboard's events go once the message has closed.
    QWidget board_;
    QPushButton throwButton_{QStringLiteral("Lançar dados"), &board_};
    int throws_ = 0;
};

TEST_F(NextDialogTest, OpensOnlyOnceTheKeyThatClosedTheMessageIsReleased)
{
    struct Next {
        const char* what;
        std::function<std::string(desktop::widgets::QtDialogs&)> open;
        std::function<void(QWidget&)> answer;
        std::string answered;
    };
    const Next nexts[] = {
        {"name prompt",
         [](desktop::widgets::QtDialogs& dialogs) { return dialogs.AskText("Insira o nome para o 1º Jogador:", "Tarvelo"); },
         [](QWidget& modal) {
             TypeText(*modal.findChild<QLineEdit*>(), "Ana");
             ClickOk(modal);
         },
         "Ana"},
        {"winner's message",
         [](desktop::widgets::QtDialogs& dialogs) {
             dialogs.ShowMessage("O vencedor é o 1º jogador", "Tarvelo");
             return std::string();
         },
         ClickOk, ""},
    };
    for (const Next& next : nexts) {
        SCOPED_TRACE(next.what);
        CloseEndOfMatchMessage(PressReturn);
        bool openWhileHeld = false;
        bool openOnRelease = false;
        // Each check runs on the event loop's turn after the key events before
        // it: the wait ends with the turn in which the key is let go, and the
        // next turn is the dialog's own.
        QTimer::singleShot(0, [&] {
            openWhileHeld = QApplication::activeModalWidget() != nullptr;
            // Nothing behind the dialog takes a click while it waits, as
            // nothing would with it open.
            QTest::mouseClick(&throwButton_, Qt::LeftButton);
            RepeatReturn(board_);
            QTimer::singleShot(0, [&] {
                openWhileHeld = openWhileHeld || QApplication::activeModalWidget() != nullptr;
                QTest::keyRelease(&board_, Qt::Key_Return);
                QTimer::singleShot(0, [&openOnRelease] { openOnRelease = QApplication::activeModalWidget() != nullptr; });
            });
        });
        WhenOpened(next.answer);
        EXPECT_EQ(next.open(dialogs_), next.answered);
        EXPECT_FALSE(openWhileHeld);
        EXPECT_TRUE(openOnRelease);
        EXPECT_EQ(throws_, 0);
    }
}

// A click on the button through its window, as the platform delivers it:
// the window routes it to whatever lies at that spot. QTest puts each click
// a double-click's time after the one before; the second click of a
// double-click comes a millisecond after the first instead.
void ClickThroughWindow(QPushButton& button, bool secondOfDoubleClick)
{
    QWindow* window = button.window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = button.mapTo(button.window(), button.rect().center());
    if (secondOfDoubleClick)
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    else
        QTest::lastMouseTimestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
}

// A double-click on OK: the first click answers the dialog, and the next
// dialog opens at once where it was, so the second click would answer that
// one unseen, a name left empty or the winner never read.
TEST_F(NextDialogTest, TheSecondClickOfADoubleClickAnswersNoNextDialog)
{
    struct Pair {
        const char* what;
        std::function<std::string(desktop::widgets::QtDialogs&)> first;
        std::function<std::string(desktop::widgets::QtDialogs&)> next;
        QString typed[2]; // into each prompt; none in a message
    };
    const Pair pairs[] = {
        {"the name prompts",
         [](desktop::widgets::QtDialogs& dialogs) { return dialogs.AskText("Insira o nome para o 1º Jogador:", "Tarvelo"); },
         [](desktop::widgets::QtDialogs& dialogs) { return dialogs.AskText("Insira o nome para o 2º Jogador:", "Tarvelo"); },
         {QStringLiteral("Ana"), QStringLiteral("Rui")}},
        {"the end of a match",
         [](desktop::widgets::QtDialogs& dialogs) {
             dialogs.ShowMessage("O jogo terminou !!", "Tarvelo");
             return std::string();
         },
         [](desktop::widgets::QtDialogs& dialogs) {
             dialogs.ShowMessage("O vencedor é o 1º jogador", "Tarvelo");
             return std::string();
         },
         {}},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.what);
        const auto type = [](QWidget& modal, const QString& text) {
            if (!text.isEmpty())
                TypeText(*modal.findChild<QLineEdit*>(), text);
        };
        WhenModal([&](QWidget& modal) {
            type(modal, pair.typed[0]);
            ClickThroughWindow(Button(modal, "OK"), false);
        });
        EXPECT_EQ(pair.first(dialogs_), pair.typed[0].toStdString());

        bool stayedOpen = false;
        WhenModal([&](QWidget& modal) {
            ClickThroughWindow(Button(modal, "OK"), true);
            stayedOpen = modal.isVisible();
            type(modal, pair.typed[1]);
            ClickThroughWindow(Button(modal, "OK"), false);
        });
        EXPECT_EQ(pair.next(dialogs_), pair.typed[1].toStdString());
        EXPECT_TRUE(stayedOpen);
    }
}

TEST_F(NextDialogTest, OpensAtOnceWhenNoKeyIsDown)
{
    const std::pair<const char*, std::function<void(QWidget&)>> closings[] = {
        {"OK clicked", ClickOk},
        {"Return pressed and released", [](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Return); }},
    };
    for (const auto& [how, close] : closings) {
        SCOPED_TRACE(how);
        CloseEndOfMatchMessage(close);
        EXPECT_TRUE(WinnerOpensAtOnce());
    }
}

// The release can happen out of the program's sight, in another program's
// window: the dialog opens all the same, and the key, forgotten, holds up no
// later dialog.
TEST_F(NextDialogTest, OpensAnywayWhenTheReleaseNeverComes)
{
    CloseEndOfMatchMessage(PressReturn);
    bool seen = false;
    WhenOpened([&seen](QWidget& modal) {
        seen = true;
        ClickOk(modal);
    });
    dialogs_.ShowMessage("O vencedor é o 2º jogador", "Tarvelo");
    EXPECT_TRUE(seen);
    EXPECT_TRUE(WinnerOpensAtOnce());
}

} // namespace
} // namespace tarvelo::testing
