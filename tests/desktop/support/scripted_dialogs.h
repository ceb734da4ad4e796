// A stand-in for the modal dialogs: answers name prompts from a script and
// records every dialog's texts in order, without running an event loop.
#pragma once

#include "ui/dialogs.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace tarvelo::testing {

struct DialogCall {
    enum class Kind { Prompt, Message };
    Kind kind;
    QString prompt;
    QString title;
    friend bool operator==(const DialogCall&, const DialogCall&) = default;
};

class ScriptedDialogs final : public ui::Dialogs {
public:
    // The next name prompt answers this text; std::nullopt presses Cancel.
    void Answer(std::optional<QString> text) { answers_.append(std::move(text)); }

    // Each answers at once, as a modal dialog does once it is closed.
    [[nodiscard]] std::string AskText(const std::string& prompt, const std::string& title);
    void ShowMessage(const std::string& prompt, const std::string& title);

    void AskText(const std::string& prompt, const std::string& title, ui::Answer<std::string> typed) override;
    void ShowMessage(const std::string& prompt, const std::string& title, ui::Answer<> dismissed) override;

    [[nodiscard]] const QList<DialogCall>& calls() const { return calls_; }

    // Runs inside every message box, once its call is recorded, so a test can
    // look at the windows as they stand while the box is up.
    std::function<void()> onMessage;

private:
    QList<std::optional<QString>> answers_;
    QList<DialogCall> calls_;
};

} // namespace tarvelo::testing
