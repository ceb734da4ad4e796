// The seven pictures the program carries: the six die faces of the board's
// image store and the title picture, each decoded from its embedded JPEG.
#pragma once

#include "ui/layout.h"

#include <QImage>
#include <QString>

namespace tarvelo::desktop::widgets {

inline constexpr int kFaceCount = 6;

// Where the embedded JPEG of a face (1 to 6) lies among the program's
// resources; an empty path for any other number.
[[nodiscard]] QString FacePath(int face);
[[nodiscard]] QString TitlePath();

// The picture of ImgDados(face - 1) for a face from 1 to 6; a null image for
// any other number, which no die can show.
[[nodiscard]] QImage FacePicture(int face);

// The title window's picture.
[[nodiscard]] QImage TitlePicture();

// The picture a layout or a view names; a null image for none.
[[nodiscard]] QImage PictureNamed(ui::PictureRef ref);

} // namespace tarvelo::desktop::widgets
