// Dialogs that answer at once and show nothing, so a benchmark can play
// whole matches without anyone dismissing the end-of-match messages.
#pragma once

#include "windows/platform/dialogs.h"

#include <QString>

namespace tarvelo::bench {

class SilentDialogs final : public windows::Dialogs {
public:
    [[nodiscard]] QString rtcInputBox(const QString& /*prompt*/, const QString& /*title*/) override
    {
        return {};
    }
    void rtcMsgBox(const QString& /*prompt*/, const QString& /*title*/) override {}
};

} // namespace tarvelo::bench
