#include "cli/frequency_plot.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

namespace tarvelo::cli {

bool SaveFrequencyPlot(const QString& path, const std::string& svg)
{
    const QByteArray text = QByteArray::fromStdString(svg);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        if (file.write(text) != text.size())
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
        if (!image.save(&file, "PNG"))
            return false;
    }
    return file.commit();
}

} // namespace tarvelo::cli
