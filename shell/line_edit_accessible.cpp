/*
 * Gives a QLineEdit a text and editing interface for screen readers that works through the field's
 * own QLineEdit calls. create decides which fields get it, and every other method reaches the
 * field through field(). Offsets are character indexes into field()->text(), and edits rebuild the
 * whole text and set it back with setText.
 */
#include "line_edit_accessible.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>

namespace tarvel {

LineEditAccessible::LineEditAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

QAccessibleInterface* LineEditAccessible::create(const QString&, QObject* object) {
    auto* field = qobject_cast<QLineEdit*>(object);
    // Returning nullptr leaves fields whose echo mode is not Normal, and the editors inside spin
    // boxes and combo boxes, to Qt's own interface.
    if (!field || field->echoMode() != QLineEdit::Normal) return nullptr;
    QObject* owner = field->parent();
    if (qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner)) return nullptr;
    return new LineEditAccessible(field);
}

// The static_cast holds because the constructor takes only a QLineEdit and create checks the type
// first.
QLineEdit* LineEditAccessible::field() const { return static_cast<QLineEdit*>(object()); }

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return field()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !field()->isReadOnly();
    state.readOnly = field()->isReadOnly();
    state.selectableText = true;
    return state;
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // There is only selection 0; when nothing is selected both offsets stay 0.
    if (selectionIndex != 0 || !field()->hasSelectedText()) return;
    *startOffset = field()->selectionStart();
    *endOffset = *startOffset + field()->selectionLength();
}

int LineEditAccessible::selectionCount() const { return field()->hasSelectedText() ? 1 : 0; }

void LineEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) field()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit takes a start and a length, so the end offset becomes endOffset - startOffset.
    if (selectionIndex == 0) field()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const { return field()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) { field()->setCursorPosition(position); }

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    // A negative end offset means up to the end of the text.
    if (endOffset < 0) endOffset = characterCount();
    return field()->text().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const { return int(field()->text().size()); }

// Where the character is drawn: measured from the caret, as wide as the character.
QRect LineEditAccessible::characterRect(int offset) const {
    QLineEdit* f = field();
    const QRect caret = f->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics = f->fontMetrics();
    // The caret rectangle is shifted by the width from the caret to the offset. Example: caret
    // left 40 with the cursor at 5, the first 5 characters 35 wide and the first 2 characters 14
    // wide, so the character at 2 starts at 40 + 14 - 35 = 19.
    const int left = caret.left() + metrics.horizontalAdvance(f->text().left(offset)) -
                     metrics.horizontalAdvance(f->text().left(f->cursorPosition()));
    const QRect local(left, caret.top(), metrics.horizontalAdvance(f->text().mid(offset, 1)), caret.height());
    return QRect(f->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

// Moving the cursor makes QLineEdit scroll so that the start of the range is shown; the end index
// is not used.
void LineEditAccessible::scrollToSubstring(int startIndex, int) { field()->setCursorPosition(startIndex); }

// One run over the whole text, which has no attributes of its own.
QString LineEditAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes, and one run from 0 to the end of the text, whatever offset is asked for.
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void LineEditAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // A read-only field ignores every edit.
    if (field()->isReadOnly()) return;
    QString all = field()->text();
    // Replacing from start to end covers deleteText, which passes empty text, and insertText,
    // which passes an equal start and end.
    all.replace(startOffset, endOffset - startOffset, text);
    field()->setText(all);
}

}  // namespace tarvel
