/*
 * Builds one window's model from its table: each row is parsed into an element, each label gets a
 * caption slot, and labels split into bound fields (read from a record member) and copied fields
 * (taken from a label of another window found through the directory). Every caption change goes
 * through setCaptionAt, which skips unchanged text and otherwise tells the listener. A copy's
 * source is looked up on its first copy and then kept, so the source window must be in the
 * directory by then.
 */
#include "window_content.h"

#include "twips.h"
#include "window_directory.h"

namespace tarvel {

WindowContent::WindowContent(const WindowTable& table, WindowDirectory* windows) : table_(table), windows_(windows) {
    elements_.reserve(table.rows.size());
    for (const ElementRow& row : table.rows) elements_.push_back(parseElementRow(row));
    // Sized only after elements_ is complete, so caption and element indices match; elements_ is
    // never resized later, which caption(const SheetElement&) relies on.
    captions_.resize(elements_.size());
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const SheetElement& e = elements_[i];
        // Decoding starts here for images and picture boxes, before any paint asks for them.
        if (e.kind == Kind::Image || e.kind == Kind::PictureBox) pictures_.startDecoding(e.content.picture);
        if (e.kind != Kind::Label) continue;
        captions_[i] = QString::fromUtf8(e.content.caption);
        labels_.insert(e.name, i);
        // A label with a quantity is bound; otherwise one naming a source field is a copy; a label
        // with neither keeps its caption until setCaption.
        if (e.content.quantity) boundFields_.push_back(i);
        else if (e.content.sourceField) copiedFields_.push_back({i});
    }
    // Joins the directory only once fully built.
    if (windows_) windows_->add(this);
}

WindowContent::~WindowContent() {
    if (windows_) windows_->remove(this);
}

QString WindowContent::windowName() const { return QString::fromUtf8(table_.name); }

QSize WindowContent::pixelSize() const {
    return pixelRect(QRect(0, 0, table_.clientWidth, table_.clientHeight)).size();
}

std::size_t WindowContent::labelIndex(const QString& name) const {
    const auto it = labels_.constFind(name);
    // qFatal ends the program, so the dereference below never sees end().
    if (it == labels_.constEnd()) qFatal("%s has no label %s", table_.name, qPrintable(name));
    return *it;
}

const SheetElement& WindowContent::label(const QString& name) const { return elements_[labelIndex(name)]; }

QString WindowContent::caption(const QString& labelName) const { return captions_[labelIndex(labelName)]; }

const QString& WindowContent::caption(const SheetElement& label) const {
    // Only a reference into this window's elements_ is valid: the index is its distance from the
    // vector's start, so the third element reads captions_[2].
    return captions_[static_cast<std::size_t>(&label - elements_.data())];
}

void WindowContent::setCaption(const QString& labelName, const QString& text) {
    setCaptionAt(labelIndex(labelName), text);
}

void WindowContent::setCaptionListener(std::function<void(const QString&)> listener) {
    captionListener_ = std::move(listener);
}

void WindowContent::setCaptionAt(std::size_t element, const QString& text) {
    QString& caption = captions_[element];
    // Equal text returns before the listener, so a pass that rewrites the same figure reports
    // nothing.
    if (caption == text) return;
    caption = text;
    if (captionListener_) captionListener_(elements_[element].name);
}

void WindowContent::refreshValueFields(const KiteDimensions& record, const QString& decimalSeparator) {
    const std::string separator = decimalSeparator.toStdString();
    for (std::size_t i : boundFields_) {
        const SheetElement& field = elements_[i];
        // quantity points to a member of KiteDimensions, read from this record.
        const double value = record.*field.content.quantity;
        setCaptionAt(i, QString::fromStdString(displayText(value, *field.displayPattern, separator)));
    }
}

void WindowContent::copyCaptions(CopyWhen when) {
    if (!windows_) return;
    for (CopiedField& f : copiedFields_) {
        if (elements_[f.element].content.copyWhen != when) continue;
        // Resolved once and kept in the CopiedField; later passes reuse it.
        if (!f.source) findSource(f);
        // Reads the source's current caption, so the source's bound fields must already be
        // written, as refreshAllWindows does.
        setCaptionAt(f.element, f.source->captions_[f.sourceElement]);
    }
}

void WindowContent::findSource(CopiedField& field) const {
    const Content& content = elements_[field.element].content;
    // The program's tables are checked at start-up; a window of a test may
    // still name a window that is not there.
    const WindowContent* source = windows_->find(QString::fromUtf8(content.sourceWindow));
    if (!source)
        qFatal("%s: %s copies from a missing window %s", table_.name, qPrintable(elements_[field.element].name),
               content.sourceWindow);
    field.source = source;
    field.sourceElement = source->labelIndex(QString::fromUtf8(content.sourceField));
}

void WindowContent::openingStep() {
    copyCaptions(CopyWhen::OnOpen);
    // An empty opening list leaves any arcs already drawn; otherwise they are replaced.
    if (!table_.openingArcs.empty()) arcs_ = table_.openingArcs;
}

}  // namespace tarvel
