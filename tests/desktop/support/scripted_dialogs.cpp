/*
 * Takes prompt answers from a queue filled beforehand and logs every dialog, the callback
 * overloads going through the immediate ones, so that both share one queue and log and the
 * callback has run by the time the call returns.
 */
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

namespace tarvelo::testing {

std::string ScriptedDialogs::AskText(const std::string& prompt, const std::string& title)
{
    calls_.append({DialogCall::Kind::Prompt, QString::fromStdString(prompt), QString::fromStdString(title)});
    // The prompt is already logged here, so calls() includes an unscripted one too.
    if (answers_.isEmpty()) {
        ADD_FAILURE() << "ScriptedDialogs: a name prompt the test did not script: " << prompt;
        return {};
    }
    const std::optional<QString> answer = answers_.takeFirst();
    return answer.value_or(QString()).toStdString();
}

void ScriptedDialogs::ShowMessage(const std::string& prompt, const std::string& title)
{
    calls_.append({DialogCall::Kind::Message, QString::fromStdString(prompt), QString::fromStdString(title)});
    if (onMessage)
        onMessage();
}

void ScriptedDialogs::AskText(const std::string& prompt, const std::string& title, ui::Answer<std::string> typed)
{
    typed(AskText(prompt, title));
}

void ScriptedDialogs::ShowMessage(const std::string& prompt, const std::string& title, ui::Answer<> dismissed)
{
    ShowMessage(prompt, title);
    dismissed();
}

} // namespace tarvelo::testing
