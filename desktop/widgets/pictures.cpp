// Looks the seven pictures up among the embedded resources and decodes them.
#include "desktop/widgets/pictures.h"

namespace tarvelo::desktop::widgets {

namespace {

// Decoded as JPEG whatever the data looks like, so a picture that is not a
// JPEG shows as missing rather than passing unnoticed.
[[nodiscard]] QImage DecodeJpeg(const QString& path)
{
    return path.isEmpty() ? QImage() : QImage(path, "JPEG");
}

} // namespace

QString FacePath(int face)
{
    if (face < 1 || face > kFaceCount) {
        return {};
    }
    return QStringLiteral(":/pictures/face%1.jpg").arg(face);
}

QString TitlePath()
{
    return QStringLiteral(":/pictures/title.jpg");
}

QImage FacePicture(int face)
{
    return DecodeJpeg(FacePath(face));
}

QImage TitlePicture()
{
    return DecodeJpeg(TitlePath());
}

QImage PictureNamed(ui::PictureRef ref)
{
    switch (ref) {
    case ui::PictureRef::None:
        return {};
    case ui::PictureRef::Title:
        return TitlePicture();
    case ui::PictureRef::Face1:
    case ui::PictureRef::Face2:
    case ui::PictureRef::Face3:
    case ui::PictureRef::Face4:
    case ui::PictureRef::Face5:
    case ui::PictureRef::Face6:
        return FacePicture(static_cast<int>(ref) - static_cast<int>(ui::PictureRef::Face1) + 1);
    }
    return {};
}

} // namespace tarvelo::desktop::widgets
