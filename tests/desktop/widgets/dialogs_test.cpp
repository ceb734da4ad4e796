// The dialogs: the scripted stand-in the window tests use, and the real
// Qt dialogs, driven from inside their own event loops.
#include "desktop/widgets/qt_dialogs.h"

#include "tests/desktop/support/keyboard.h"
#include "tests/desktop/support/scripted_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace tarvelo::testing {
namespace {

using ::testing::ElementsAre;

TEST(ScriptedDialogsTest, AnswersPromptsInOrderAndRecordsEveryDialog)
{
    ScriptedDialogs dialogs;
    dialogs.Answer(QStringLiteral("Zé Ninguém"));
    dialogs.Answer(std::nullopt);
    ui::Dialogs& asked = dialogs;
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
    desktop::QtDialogs dialogs_;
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

} // namespace
} // namespace tarvelo::testing
