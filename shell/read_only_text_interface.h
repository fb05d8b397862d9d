#pragma once
// The text interface of an accessible object whose text is one line that a
// screen reader reads and nobody edits: no caret and no selection, one run
// of attributes, and every character standing where the whole object does.

#include <QAccessibleInterface>

namespace tarvel {

class ReadOnlyTextInterface : public QAccessibleTextInterface {
public:
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return int(readText().size()); }
    QRect characterRect(int) const override { return textRect(); }
    int offsetAtPoint(const QPoint& point) const override { return textRect().contains(point) ? 0 : -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override;

protected:
    // The whole text, and where the object stands on the screen.
    virtual QString readText() const = 0;
    virtual QRect textRect() const = 0;
};

}  // namespace tarvel
