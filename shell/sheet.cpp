#include "sheet.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

#include "accessibility.h"
#include "element_painter.h"

#include <xcb/xcb.h>

namespace tarvel {

// ---- WindowDirectory ------------------------------------------------------

void WindowDirectory::add(ElementView* view) {
    views_.push_back(view);
    view->windows_ = this;
}

ElementView* WindowDirectory::find(const QString& name) const {
    for (ElementView* v : views_)
        if (v->windowName() == name) return v;
    return nullptr;
}

// ---- ElementView ----------------------------------------------------------

ElementView::ElementView(const WindowSpec& spec, QWidget* parent) : QWidget(parent), spec_(spec) {
    installFontSubstitutions();
    elements_.reserve(spec.rows.size());
    for (const ElementRow& row : spec.rows) elements_.push_back(parseElementRow(row));
    captions_.resize(elements_.size());
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const SheetElement& e = elements_[i];
        if (e.kind != Kind::Label) continue;
        captions_[i] = QString::fromUtf8(e.content.caption);
        labels_.insert(e.name, i);
        if (e.content.quantity) {
            const auto pattern = parseDisplayPattern(e.content.pattern);
            Q_ASSERT_X(pattern, "ElementView", e.content.pattern);
            boundFields_.push_back({i, pattern.value_or(DisplayPattern::OneDecimal)});
        } else if (e.content.sourceField) {
            copiedFields_.push_back({i});
        }
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());
    enableAccessibility(*this);
}

QString ElementView::windowName() const { return QString::fromUtf8(spec_.name); }

QSize ElementView::sizeHint() const {
    return pixelRect(QRect(0, 0, spec_.clientWidth, spec_.clientHeight)).size();
}

QString ElementView::fieldText(const QString& name) const {
    const auto it = labels_.constFind(name);
    Q_ASSERT_X(it != labels_.constEnd(), "fieldText", qPrintable(name));
    return it == labels_.constEnd() ? QString() : captions_[*it];
}

void ElementView::setFieldText(const QString& name, const QString& text) {
    const auto it = labels_.constFind(name);
    Q_ASSERT_X(it != labels_.constEnd(), "setFieldText", qPrintable(name));
    if (it != labels_.constEnd()) setCaption(*it, text);
}

void ElementView::setCaption(std::size_t element, const QString& text) {
    QString& caption = captions_[element];
    if (caption == text) return;
    caption = text;
    if (!isVisible()) return;  // painted and read afresh when shown
    update();
    emit fieldTextChanged(elements_[element].name);
}

const QString& ElementView::captionOf(const SheetElement& e) const {
    return captions_[static_cast<std::size_t>(&e - elements_.data())];
}

void ElementView::refreshValueFields(const KiteDimensions& record, const QString& decimalSeparator) {
    const std::string separator = decimalSeparator.toStdString();
    for (const BoundField& f : boundFields_) {
        const double value = record.*elements_[f.element].content.quantity;
        setCaption(f.element, QString::fromStdString(displayText(value, f.pattern, separator)));
    }
}

void ElementView::copyFieldTexts(const WindowDirectory& windows, CopyWhen when) {
    for (CopiedField& f : copiedFields_) {
        if (elements_[f.element].content.copyWhen != when) continue;
        if (f.foundIn != &windows) findSource(f, windows);
        if (f.source) setCaption(f.element, f.source->captions_[f.sourceElement]);
    }
}

void ElementView::findSource(CopiedField& field, const WindowDirectory& windows) const {
    const Content& content = elements_[field.element].content;
    const ElementView* source = windows.find(QString::fromUtf8(content.sourceWindow));
    Q_ASSERT_X(source, "copyFieldTexts", content.sourceWindow);
    if (!source) return;
    const auto it = source->labels_.constFind(QString::fromUtf8(content.sourceField));
    Q_ASSERT_X(it != source->labels_.constEnd(), "copyFieldTexts", content.sourceField);
    if (it == source->labels_.constEnd()) return;
    field.foundIn = &windows;
    field.source = source;
    field.sourceElement = *it;
}

void ElementView::setClickHandler(const QString& labelName, std::function<void()> handler) {
    clickHandlers_.insert(labelName, std::move(handler));
}

void ElementView::click(const QString& labelName) {
    const auto handler = clickHandlers_.value(labelName);
    if (handler) handler();
}

void ElementView::setBackgroundClickHandler(std::function<void()> handler) {
    backgroundClick_ = std::move(handler);
}

void ElementView::paintContent(QPainter& painter) const {
    WindowPicture picture{spec_.background, sizeHint(), &elements_,
                          [this](const SheetElement& e) { return captionOf(e); }, &arcs_,
                          spec_.codePenWidth};
    paintWindow(painter, picture);
}

QImage ElementView::renderImage() const {
    QImage image(sizeHint(), QImage::Format_RGB32);
    QPainter painter(&image);
    paintContent(painter);
    return image;
}

void ElementView::drawArcs(const std::vector<CodeArc>& arcs) {
    arcs_ = arcs;
    update();
}

void ElementView::clearArcs() {
    arcs_.clear();
    update();
}

void ElementView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A sizable sheet made larger shows more of its background.
    painter.fillRect(rect(), toQColor(spec_.background));
    paintContent(painter);
}

// Labels and pictures take clicks; lines and shapes let them through.
const SheetElement* ElementView::clickableLabelAt(QPoint pos) const {
    for (const SheetElement& e : elements_) {
        const bool takesClicks = e.kind == Kind::Label || e.kind == Kind::Image || e.kind == Kind::PictureBox;
        if (takesClicks && pixelRect(e.box).contains(pos)) return &e;
    }
    return nullptr;
}

void ElementView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const SheetElement* hit = clickableLabelAt(event->position().toPoint());
    if (!hit) {
        if (backgroundClick_) backgroundClick_();
        return;
    }
    click(hit->name);
}

void ElementView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !clickableLabelAt(event->position().toPoint()) && backgroundClick_)
        backgroundClick_();
}

// ---- Sheet ----------------------------------------------------------------

namespace {

// The window manager lets the user move a window only if its Motif hints
// allow it, and Qt allows moving every window that has a title bar: a sheet
// states its own hints, allowing a resize at most. Only on X11.
void forbidMovingByUser(QWidget& window, bool sizable) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform offers the interface too, without a connection.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr);
    if (!atom) return;
    enum : uint32_t { HintFunctions = 1, FunctionResize = 2 };
    // flags, functions, decorations, input mode, status
    const uint32_t hints[5] = {HintFunctions, sizable ? FunctionResize : 0u, 0, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window.winId(), atom->atom, atom->atom, 32, 5, hints);
    free(atom);
}

}  // namespace

Sheet::Sheet(const WindowSpec& spec) : ElementView(spec, nullptr) {
    // A title bar without buttons, kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString::fromUtf8(spec.caption));
    if (spec.sizable) {
        // Nothing moves or scales: a larger window shows more background.
        setMinimumSize(1, 1);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(sizeHint());
    }
    if (spec.printLabel && *spec.printLabel) setClickHandler(QString::fromUtf8(spec.printLabel), [this] { printPage(); });
}

void Sheet::showBesideMain(QPoint mainOuterTopLeft) {
    placedAt_ = mainOuterTopLeft + QPoint(qRound(5250 / TwipsPerPixel), 0);
    placed_ = true;
    move(placedAt_);
    forbidMovingByUser(*this, spec().sizable);
    show();
    raise();
    activateWindow();
    openingStep();
}

void Sheet::openingStep() {
    if (windows()) copyFieldTexts(*windows(), CopyWhen::OnOpen);
    if (!spec().openingArcs.empty()) drawArcs(spec().openingArcs);
}

void Sheet::moveEvent(QMoveEvent* event) {
    ElementView::moveEvent(event);
    // The user cannot move a sheet: a drag is undone once the drag is over.
    if (placed_ && isVisible() && pos() != placedAt_)
        QTimer::singleShot(0, this, [this] {
            if (placed_ && isVisible() && pos() != placedAt_) move(placedAt_);
        });
}

void Sheet::hideEvent(QHideEvent* event) {
    ElementView::hideEvent(event);
    // Hidden by the program: the arcs go and the next opening draws them
    // again. A hide by the window system (minimising) keeps them.
    if (!event->spontaneous()) clearArcs();
}

bool Sheet::printTo(QPrinter& printer) const {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const double scale = printer.resolution() / 96.0;
    painter.scale(scale, scale);
    painter.setClipRect(QRect(QPoint(0, 0), sizeHint()));
    paintContent(painter);
    return painter.end();
}

void Sheet::printPage() {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    QString problem;
    if (defaultPrinter.isNull()) {
        problem = tr("No printer is set up on this computer, so the page was not printed.");
    } else {
        QPrinter printer(defaultPrinter, QPrinter::HighResolution);
        printer.setDocName(windowTitle());
        if (printTo(printer)) return;
        problem = tr("The page could not be printed on %1.").arg(defaultPrinter.printerName());
    }
    const auto answer = QMessageBox::warning(this, windowTitle(), problem + "\n\n" + tr("Save the page as a PDF file instead?"),
                                             QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save);
    if (answer != QMessageBox::Save) return;
    const QString file = QFileDialog::getSaveFileName(this, tr("Save Page as PDF"),
                                                      QDir::home().filePath(windowTitle() + ".pdf"),
                                                      tr("PDF files (*.pdf)"));
    if (file.isEmpty()) return;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(file);
    pdf.setDocName(windowTitle());
    if (!printTo(pdf)) QMessageBox::warning(this, windowTitle(), tr("The file %1 could not be written.").arg(file));
}

// ---- the pass -------------------------------------------------------------

void refreshAllWindows(const WindowDirectory& windows, const KiteDimensions& record,
                       const QString& decimalSeparator) {
    for (ElementView* v : windows.all()) v->refreshValueFields(record, decimalSeparator);
    for (ElementView* v : windows.all()) v->copyFieldTexts(windows, CopyWhen::EveryPass);
}

}  // namespace tarvel
