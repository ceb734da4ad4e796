/*
 * Creates each window on first request and hands it out by reference. The three controllers are
 * given this object, through which they reach the shared session, dice and dialogs.
 */
#include "windows/forms.h"

#include "windows/board_window.h"
#include "windows/instructions_window.h"
#include "windows/results_window.h"
#include "windows/title_window.h"

#include <QLocale>

namespace tarvelo::windows {

Forms::Forms(Session& session, DiceSource& dice, Dialogs& dialogs)
    : session_(session), dice_(dice), dialogs_(dialogs)
{
}

Forms::~Forms()
{
    // No unique_ptr holds this window. If the user has closed it, data() is null and the delete
    // does nothing.
    delete instructions_.data();
}

TitleWindow& Forms::form1()
{
    if (!title_)
        title_ = std::make_unique<TitleWindow>(*this);
    return *title_;
}

BoardWindow& Forms::Form2()
{
    if (!board_)
        board_ = std::make_unique<BoardWindow>(*this);
    return *board_;
}

ResultsWindow& Forms::Form3()
{
    if (!results_)
        results_ = std::make_unique<ResultsWindow>(*this);
    return *results_;
}

QWidget& Forms::Form4()
{
    if (!instructions_) {
        auto window = BuildInstructionsWindow();
        window->setAttribute(Qt::WA_DeleteOnClose);
        // From here the window deletes itself on closing, which also clears the QPointer.
        instructions_ = window.release();
    }
    return *instructions_;
}

std::string Forms::DecimalSeparator() const
{
    return QLocale().decimalPoint().toStdString();
}

} // namespace tarvelo::windows
