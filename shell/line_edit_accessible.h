#pragma once
// A one-line text field (QLineEdit) as a screen reader needs it, such as the
// save dialog's "File name". Qt's own interface reports the runs of text
// attributes as empty ranges, and Orca, which reads a line run by run,
// then leaves out its last character ("tarvel-pattern-150cm.dx"). This one
// reports the whole text as one run and otherwise reads and edits the field
// as Qt's does. Password fields and the fields inside spin boxes and
// drop-down lists keep Qt's interface.

#include <QAccessibleWidget>

class QLineEdit;

namespace tarvel {

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* field);

    // For every QLineEdit of its own that shows its text; nullptr otherwise.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // ---- text
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // ---- editing
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* field() const;
};

}  // namespace tarvel
