#pragma once
// What a File menu command that saves a PDF does once it knows what to
// write: asks for the file (".pdf" added to a name without it), writes it
// under a wait cursor, then confirms it in speech or says why it was not
// saved.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tarvel {

struct PdfSave {
    QString title;  // of the file dialog and of the message
    QString suggestedPath;
    int pageCount = 0;        // told in the confirmation; 0 tells none
    QString notSavedMessage;  // %1: the file, %2: why
};

// Writes the PDF to `path`; why not, when it could not.
using WritePdf = std::function<std::optional<QString>(const QString& path)>;

void savePdfAs(QWidget* parent, const PdfSave& save, const WritePdf& write);

}  // namespace tarvel
