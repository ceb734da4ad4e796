/*
 * Writes SVG text straight to the plot file, or renders it to an image and writes that as PNG, and
 * commits only when the write succeeded.
 */
#include "cli/frequency_plot.h"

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
        // A short write counts as a failure.
        if (file.device().write(text) != text.size())
            return false;
    } else {
        QSvgRenderer renderer(text);
        if (!renderer.isValid())
            return false;
        QImage image(renderer.defaultSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter has to end before the image is saved, hence the inner scope.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            renderer.render(&painter);
        }
        if (!image.save(&file.device(), "PNG"))
            return false;
    }
    return file.Commit();
}

} // namespace tarvelo::cli
