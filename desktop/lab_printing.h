// The lab printed on A4 into a PDF, for the class's notebooks: its
// sections as they read (headings, sentences, tables, both pictures),
// without the controls that ask for more, over as many pages as it takes.
#pragma once

#include "ui/lab_view.h"

#include <QString>

namespace tarvelo::desktop {

// Whether the file was written.
[[nodiscard]] bool PrintLab(const ui::LabView& view, const QString& pdfPath);

} // namespace tarvelo::desktop
