#include "window_directory.h"

#include "element_view.h"

namespace tarvel {

void WindowDirectory::add(ElementView* view) { views_.push_back(view); }

ElementView* WindowDirectory::find(const QString& name) const {
    for (ElementView* v : views_)
        if (v->windowName() == name) return v;
    return nullptr;
}

}  // namespace tarvel
