#pragma once
// Drawing pages into a PDF document: the one set-up of every PDF the program
// writes, so that a page saved, printed or put into a document of many
// pages is the same page.

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>

class QIODevice;
class QPagedPaintDevice;
class QPdfWriter;

namespace tarvel {

// Draws the document's pages on a device whose page size and margins are
// set; false if painting cannot begin or the drawing fails.
using DrawPage = std::function<bool(QPagedPaintDevice& page)>;

// Titles the document and sets its resolution and the layout of its pages.
void setUpPdfDocument(QPdfWriter& writer, const QString& title, const QPageLayout& layout);

// The pages drawn into a PDF written to `device`; false if they could not
// be drawn or written.
bool drawPdfDocument(QIODevice& device, const QString& title, const QPageLayout& layout, const DrawPage& drawPage);

// The pages drawn into a PDF in memory; empty if they could not be drawn.
QByteArray drawPdfPage(const QString& title, const QPageLayout& layout, const DrawPage& drawPage);

}  // namespace tarvel
