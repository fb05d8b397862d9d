#include "height_field.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace tarvel {

namespace {

// The first `room` characters of `text`, never splitting a surrogate pair.
QString fitting(const QString& text, int room) {
    if (room <= 0) return QString();
    if (text.size() <= room) return text;
    int n = room;
    if (text.at(n - 1).isHighSurrogate()) --n;
    return text.left(n);
}

}  // namespace

HeightField::HeightField(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    document()->setDocumentMargin(1);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    document()->setDefaultTextOption(option);
    connect(this, &QPlainTextEdit::textChanged, this, &HeightField::contentsChanged);
}

std::string HeightField::text() const { return toPlainText().toStdString(); }

void HeightField::replaceText(const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (t == toPlainText()) return;
    setPlainText(t);  // runs the nested pass inside, synchronously
    moveCursor(QTextCursor::End);
}

// QPlainTextEdit also reports changes that leave the text as it was
// (formatting, setPlainText of the same text): only real changes count.
void HeightField::contentsChanged() {
    const QString now = toPlainText();
    if (now == lastSeen_) return;
    lastSeen_ = now;
    if (notify_) notify_();
}

int HeightField::roomFor() const { return Limit - (toPlainText().size() - textCursor().selectedText().size()); }

void HeightField::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool inserts = enter || (!typed.isEmpty() && typed.at(0).isPrint() &&
                                   !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    // A line break is a carriage return and a line feed: two characters.
    const int length = enter ? 2 : typed.size();
    if (inserts && length > roomFor()) {
        event->accept();  // refused by the length limit
        return;
    }
    if (enter) {
        // The break counts as two characters but Qt stores one; the pass
        // removes it again at once.
        insertPlainText("\n");
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void HeightField::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    insertPlainText(fitting(source->text(), roomFor()));
}

void HeightField::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().size() > roomFor()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(fitting(event->commitString(), roomFor()), event->replacementStart(),
                            event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

}  // namespace tarvel
