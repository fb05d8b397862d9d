/*
 * Sets up one PDF writer and draws the caller's pages through it, either onto a given device or
 * into a byte array held in memory.
 */
#include "pdf_document.h"

#include <QBuffer>
#include <QPdfWriter>

namespace tarvel {

void setUpPdfDocument(QPdfWriter& writer, const QString& title, const QPageLayout& layout) {
    writer.setTitle(title);
    // Every PDF the program writes gets this resolution of 1200 dots per inch, so a page's device
    // size is the same wherever it is drawn.
    writer.setResolution(1200);
    writer.setPageLayout(layout);
}

bool drawPdfDocument(QIODevice& device, const QString& title, const QPageLayout& layout, const DrawPage& drawPage) {
    // The writer finishes the document when it goes, before the device is
    // looked at.
    bool drawn;
    {
        QPdfWriter writer(&device);
        setUpPdfDocument(writer, title, layout);
        drawn = drawPage(writer);
    }
    return drawn;
}

QByteArray drawPdfPage(const QString& title, const QPageLayout& layout, const DrawPage& drawPage) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    // An empty array stands for failure; the bytes are returned only after the writer inside
    // drawPdfDocument has finished them.
    return drawPdfDocument(buffer, title, layout, drawPage) ? pdf : QByteArray();
}

}  // namespace tarvel
