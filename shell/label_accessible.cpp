/*
 * Presents one painted element of an ElementView as an accessible object, held as a guarded
 * pointer to the view and an index into its elements. Each answer is worked out afresh from the
 * view's current content, so a caption change needs no update here. A clickable label acts as a
 * focusable button with a single press action, and a value field or a label with spoken words
 * offers the text interface.
 */
#include "label_accessible.h"

#include <QWindow>
#include <algorithm>

#include "label_layout.h"
#include "twips.h"
#include "element_view.h"
#include "figure_words.h"

namespace tarvel {

namespace {

bool isSingleLetter(const QString& word) { return word.size() == 1 && word.at(0).isLetter(); }

// A caption as it reads: spaces that only place words are dropped, and a
// letter-spaced word ("S a i l") is read as the word.
QString readable(const QString& caption) {
    const QString text = caption.simplified();
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    // "S a i l" has four single letters and reads "Sail"; two letters such as "A B" keep their
    // space.
    if (words.size() >= 3 && std::all_of(words.begin(), words.end(), isSingleLetter)) return words.join(QString());
    return text;
}

}  // namespace

QWindow* LabelAccessible::window() const { return view_ ? view_->window()->windowHandle() : nullptr; }

QAccessibleInterface* LabelAccessible::parent() const { return QAccessible::queryAccessibleInterface(view_.data()); }

QString LabelAccessible::text(QAccessible::Text t) const {
    if (!view_) return QString();
    switch (t) {
    case QAccessible::Name: {
        const QString caption = view_->content().caption(element().name);
        // A value field keeps its inner spacing; only its ends are trimmed.
        return element().isValueField() ? caption.trimmed() : readable(caption);
    }
    case QAccessible::Description: return describeElement(*view_, element());
    default: return QString();
    }
}

QRect LabelAccessible::rect() const {
    if (!view_) return QRect();
    const QRect r = pixelRect(element().box);
    // The element's box in view pixels is moved to screen coordinates, as assistive technology
    // expects.
    return QRect(view_->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State LabelAccessible::state() const {
    QAccessible::State s;
    if (!view_ || !view_->isVisible()) s.invisible = true;
    if (!isButton()) s.readOnly = true;
    if (isButton()) s.focusable = true;
    // isButton has already checked that view_ is alive.
    if (isButton() && view_->focusedLabel() == element().name) s.focused = true;
    return s;
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface && isButton()) return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::TextInterface && isFigure()) return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
}

QStringList LabelAccessible::actionNames() const { return isButton() ? QStringList{pressAction()} : QStringList(); }

void LabelAccessible::doAction(const QString& action) {
    if (action != pressAction() || !isButton()) return;
    // Run after the request has been answered: a click may show a window or
    // a message box of its own.
    const QString name = element().name;
    // Queued so the click runs after the request has returned; the captured QPointer skips a view
    // destroyed in between.
    QMetaObject::invokeMethod(
        view_.data(),
        [view = view_, name] {
            if (view) view->click(name);
        },
        Qt::QueuedConnection);
}

// Requires a live view_ and an index inside the elements; each caller checks view_ first.
const SheetElement& LabelAccessible::element() const { return view_->content().elements()[std::size_t(index_)]; }

bool LabelAccessible::isButton() const { return view_ && view_->isClickable(element().name); }

bool LabelAccessible::isFigure() const {
    return view_ && (element().isValueField() || !spokenFigure(*view_, element()).isEmpty());
}

QString LabelAccessible::spoken() const { return view_ ? spokenFigure(*view_, element()) : QString(); }

}  // namespace tarvel
