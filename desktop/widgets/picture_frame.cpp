#include "desktop/widgets/picture_frame.h"

#include <QPainter>
#include <QRectF>

namespace tarvelo::desktop::widgets {

PictureFrame::PictureFrame(QWidget* parent, bool autoSize, bool border3d)
    : QFrame(parent), autoSize_(autoSize)
{
    if (border3d) {
        // The two-tone sunken panel of the classic desktop, two pixels deep.
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setLineWidth(kBorder3dPixels);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

void PictureFrame::SetPicture(const QPixmap& picture)
{
    SetPictureKeepingSize(picture);
    if (autoSize_) {
        const QSize border(2 * frameWidth(), 2 * frameWidth());
        resize(picture.deviceIndependentSize().toSize() + border);
    }
}

void PictureFrame::SetPictureKeepingSize(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureFrame::ClearPicture()
{
    picture_ = QPixmap();
    update();
}

void PictureFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    // At its logical size, so a high-density screen scales it up smoothly
    // rather than showing it small.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(contentsRect().topLeft(), picture_.deviceIndependentSize()),
                       picture_, QRectF(picture_.rect()));
}

} // namespace tarvelo::desktop::widgets
