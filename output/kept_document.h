#pragma once
// A drawn PDF kept until the print server takes it: in memory for a page, or
// in a temporary file for a document of many pages, so that memory does not
// grow with the pages.

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

#include "pdf_document.h"

class QTemporaryFile;

namespace tarvel {

enum class KeepDocument { InMemory, InTemporaryFile };

// Copies share the content; a temporary file goes with the last copy.
class KeptDocument {
public:
    // The pages drawn and kept as asked; empty if they could not be drawn
    // or kept.
    static KeptDocument draw(const QString& title, const QPageLayout& layout, const DrawPage& drawPage,
                             KeepDocument keep);

    bool isEmpty() const { return bytes_.isEmpty() && !file_; }
    // The document as a PDF, when it is kept in memory; empty otherwise.
    QByteArray bytes() const { return bytes_; }

    // Hands the content to `write` in pieces of at most `chunk` bytes until
    // it returns false; false then, or when the file cannot be read. Safe on
    // any thread.
    bool sendInPieces(int chunk, const std::function<bool(const char*, int)>& write) const;

private:
    QByteArray bytes_;
    std::shared_ptr<QTemporaryFile> file_;
};

}  // namespace tarvel
