#include "cli/frequency_plot.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace tarvelo::cli {

bool SaveFrequencyPlot(PlotFile& file, const std::string& svg)
{
    const QByteArray text = QByteArray::fromStdString(svg);
    if (file.IsSvg()) {
        if (file.device().write(text) != text.size())
            return false;
    } else {
        QSvgRenderer renderer(text);
        if (!renderer.isValid())
            return false;
        QImage image(renderer.defaultSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            renderer.render(&painter);
        }
        // Encoded in memory and then written: libpng says a failed write
        // on the error output itself, and the program's own line is the
        // only one a failure may print.
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") ||
            file.device().write(png) != png.size())
            return false;
    }
    return file.Commit();
}

} // namespace tarvelo::cli
