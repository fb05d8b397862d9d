#pragma once
// What one window shows, without the widget that shows it: the elements of
// its table, the captions of its labels, the value fields written from the
// record or copied from another window's field, the arcs drawn by code and
// its pictures. The windows on the screen and the plan document are both
// drawn from these.

#include <QHash>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "element_table.h"
#include "picture_cache.h"
#include "sheet_element.h"

namespace tarvel {

class WindowDirectory;

class WindowContent {
public:
    // The content joins `windows`, when given, as it is built; its copies
    // find their sources there. The table must outlive the content, so a
    // temporary one is refused at compile time.
    explicit WindowContent(const WindowTable& table, WindowDirectory* windows = nullptr);
    WindowContent(const WindowTable&&, WindowDirectory* = nullptr) = delete;
    WindowContent(const WindowContent&) = delete;
    WindowContent& operator=(const WindowContent&) = delete;
    ~WindowContent();

    const WindowTable& table() const { return table_; }
    QString windowName() const;
    // The client area in 96-dpi pixels.
    QSize pixelSize() const;
    const std::vector<SheetElement>& elements() const { return elements_; }
    // The label of that name; an unknown name is a fault of the program and ends it.
    const SheetElement& label(const QString& name) const;

    // The current caption of a label, value fields included.
    QString caption(const QString& labelName) const;
    const QString& caption(const SheetElement& label) const;
    void setCaption(const QString& labelName, const QString& text);
    // Told the name of every label whose caption changes, once per change.
    void setCaptionListener(std::function<void(const QString& labelName)> listener);

    // Writes every bound field from the record.
    void refreshValueFields(const KiteDimensions& record, const QString& decimalSeparator);
    // Copies into every field of the given kind the caption of its source
    // field. A window in no directory has nothing to copy from: its copies
    // keep their captions.
    void copyCaptions(CopyWhen when);
    // What opening the window from the main window does once it is shown:
    // the copies taken on opening, then the opening arcs of its table.
    void openingStep();

    // Arcs drawn by code: part of what the window shows until cleared.
    const std::vector<CodeArc>& arcs() const { return arcs_; }
    bool hasArcs() const { return !arcs_.empty(); }
    void clearArcs() { arcs_.clear(); }

    const PictureCache& pictures() const { return pictures_; }

private:
    // Every pass rewrites all value fields of all windows: the fields and
    // the fields they copy are found once, not by name each time.
    struct CopiedField {
        std::size_t element;
        const WindowContent* source = nullptr;  // found at the first copy
        std::size_t sourceElement = 0;
    };

    void setCaptionAt(std::size_t element, const QString& text);
    std::size_t labelIndex(const QString& name) const;
    void findSource(CopiedField& field) const;

    const WindowTable& table_;
    WindowDirectory* windows_ = nullptr;
    std::vector<SheetElement> elements_;
    std::vector<QString> captions_;       // by element; empty but for labels
    QHash<QString, std::size_t> labels_;  // label name -> element
    std::vector<std::size_t> boundFields_;
    std::vector<CopiedField> copiedFields_;
    std::vector<CodeArc> arcs_;
    PictureCache pictures_;
    std::function<void(const QString&)> captionListener_;
};

}  // namespace tarvel
