// Dialogs that answer at once and show nothing, so a benchmark can play
// whole matches without anyone dismissing the end-of-match messages.
#pragma once

#include "ui/dialogs.h"

namespace tarvelo::bench {

class SilentDialogs final : public ui::Dialogs {
public:
    void AskText(const std::string& /*prompt*/, const std::string& /*title*/, ui::Answer<std::string> typed) override
    {
        typed({});
    }
    void ShowMessage(const std::string& /*prompt*/, const std::string& /*title*/, ui::Answer<> dismissed) override
    {
        dismissed();
    }
};

} // namespace tarvelo::bench
