#pragma once
// The paper a page is laid out on: the user's region's paper, and its name
// as the program writes it for the user.

#include <QPageLayout>
#include <QString>

namespace tarvel {

// The paper of the user's region (Letter in the United States, A4
// elsewhere), portrait, with Qt's PDF margins: the paper a page is drawn
// on before a printer has named its own.
QPageLayout regionalPageLayout();

// "A4", "Letter", otherwise Qt's own name of the paper size.
QString paperSizeName(const QPageLayout& layout);

// "A4 portrait", "Letter landscape"
QString paperName(const QPageLayout& layout);

}  // namespace tarvel
