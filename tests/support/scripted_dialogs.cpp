/*
 * Answers name prompts from the test's script and records each prompt and message in call order.
 * The record is made before an answer is looked for, so a prompt without one still shows in it.
 */
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace tarvelo::testing {

QString ScriptedDialogs::rtcInputBox(const QString& prompt, const QString& title)
{
    calls_.append({DialogCall::Kind::Prompt, prompt, title});
    if (answers_.isEmpty()) {
        ADD_FAILURE() << "ScriptedDialogs: a name prompt the test did not script: "
                      << prompt.toStdString();
        return {};
    }
    const std::optional<QString> answer = answers_.takeFirst();
    return answer.value_or(QString());
}

void ScriptedDialogs::rtcMsgBox(const QString& prompt, const QString& title)
{
    calls_.append({DialogCall::Kind::Message, prompt, title});
    if (onMessage)
        onMessage();
}

} // namespace tarvelo::testing
