/*
 * Turns the lab's view into one HTML string, section by section, and lets QTextDocument lay it out
 * and break it into pages on a PDF writer. Plots are drawn to images first and handed to the
 * document as named resources that the HTML refers to. Text from the view passes through Escaped
 * on its way into the HTML.
 */
#include "desktop/lab_printing.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <type_traits>
#include <variant>

namespace tarvelo::desktop {
namespace {

// The pictures at this width: sharp on paper at the page's width.
constexpr int kPictureWidth = 1600;
// The page's width as the document lays it out, in its own pixels.
constexpr int kPageWidth = 620;
constexpr qreal kMarginMm = 15;

// Without this, a "<" or "&" in a caption or cell would be read as markup.
QString Escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

QImage Picture(const std::string& svg)
{
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    const QSize size = renderer.defaultSize();
    // Multiplies before dividing, as integer division would lose the proportion: an 800 × 500
    // drawing gives 1600 * 500 / 800 = 1000 pixels of height. The max keeps a width of zero from
    // dividing.
    QImage image(kPictureWidth, kPictureWidth * size.height() / std::max(size.width(), 1), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and whatever the SVG leaves unpainted shows this
    // white.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Prints the caption, the column names and the cells; the colours and the heading look of the
// first column that the window paints are left out.
QString Table(const ui::LabTable& table)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><caption>") +
                   Escaped(table.caption) + QStringLiteral("</caption><tr>");
    for (const std::string& column : table.columns)
        html += QStringLiteral("<th>") + Escaped(column) + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (const auto& row : table.rows) {
        html += QStringLiteral("<tr>");
        for (const std::string& cell : row)
            html += QStringLiteral("<td>") + Escaped(cell) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString Paragraphs(const std::vector<std::string>& lines)
{
    QString html;
    for (const std::string& line : lines)
        html += QStringLiteral("<p>") + Escaped(line) + QStringLiteral("</p>");
    return html;
}

} // namespace

bool PrintLab(const ui::LabView& view, const QString& pdfPath)
{
    QTextDocument document;
    QString html = QStringLiteral("<h1>") + Escaped(view.title) + QStringLiteral("</h1>");
    int pictures = 0;
    for (const ui::LabSection& section : view.sections) {
        if (ui::IsEmpty(section))
            continue;
        // Chosen at compile time for each kind of content; the last branch takes the rows of
        // controls.
        const auto print = [&](const auto& content) {
            using Content = std::decay_t<decltype(content)>;
            if constexpr (std::is_same_v<Content, ui::LabHeading>) {
                html += (content.minor ? QStringLiteral("<h3>") : QStringLiteral("<h2>")) + Escaped(content.text) +
                        (content.minor ? QStringLiteral("</h3>") : QStringLiteral("</h2>"));
            } else if constexpr (std::is_same_v<Content, ui::LabSentences>) {
                html += Paragraphs(content.lines);
            } else if constexpr (std::is_same_v<Content, ui::LabTable>) {
                html += Table(content);
            } else if constexpr (std::is_same_v<Content, ui::LabPlot>) {
                // The counter gives each plot its own name, picture:1, picture:2 and so on, so no
                // image replaces another in the document.
                const QUrl name(QStringLiteral("picture:%1").arg(++pictures));
                document.addResource(QTextDocument::ImageResource, name, Picture(content.svg));
                // The 1600-pixel image is shown 620 wide, about 2.6 image pixels to each layout
                // pixel. The plot's name is filled in last, so a "%1" inside it is not taken for a
                // placeholder.
                html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" alt=\"%3\"></p>")
                            .arg(name.toString())
                            .arg(kPageWidth)
                            .arg(Escaped(content.name));
            } else if (!content.sentence.empty()) {
                // A row of controls prints only the sentence it answers.
                html += Paragraphs({content.sentence});
            }
        };
        std::visit(print, section.content);
    }
    document.setHtml(html);
    document.setTextWidth(kPageWidth);

    QFile file(pdfPath);
    // A path that cannot be opened ends here, before any printing starts.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&file);
    writer.setTitle(QString::fromStdString(view.title));
    // Set before print(), which takes the page's size from the writer.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    document.print(&writer);
    return file.error() == QFileDevice::NoError;
}

} // namespace tarvelo::desktop
