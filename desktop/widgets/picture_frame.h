// The widget of a picture box: shows its picture at natural size from the top-left corner,
// inside an optional thin 3D border, and resizes itself to the picture plus
// the border, keeping its top-left corner. Hidden, it serves as an image store.
//
// Auto-size applies to pictures put in while the program runs (SetPicture).
// A picture the layout gives is shown in the box as the layout sizes it
// (SetPictureKeepingSize), cut off when it is larger, as the title window's
// picture is.
#pragma once

#include <QFrame>
#include <QPixmap>

namespace tarvelo::desktop::widgets {

// The sunken 3D border's width on each side, in pixels.
inline constexpr int kBorder3dPixels = 2;

class PictureFrame final : public QFrame {
    Q_OBJECT
public:
    explicit PictureFrame(QWidget* parent, bool autoSize, bool border3d);

    void SetPicture(const QPixmap& picture); // resizes itself when autoSize
    void SetPictureKeepingSize(const QPixmap& picture);
    void ClearPicture();                     // keeps its size
    [[nodiscard]] const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool autoSize_;
};

} // namespace tarvelo::desktop::widgets
