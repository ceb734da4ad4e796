// Looks the seven pictures up among the embedded resources and decodes them.
#include "desktop/widgets/pictures.h"

namespace tarvelo::desktop {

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

} // namespace tarvelo::desktop
