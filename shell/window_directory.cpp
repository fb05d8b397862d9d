/*
 * Keeps a plain list of live window contents, filled and emptied by WindowContent's constructor
 * and destructor, and searched by name.
 */
#include "window_directory.h"

#include <algorithm>

#include "window_content.h"

namespace tarvel {

void WindowDirectory::add(WindowContent* window) { windows_.push_back(window); }

void WindowDirectory::remove(WindowContent* window) {
    // Erase-remove takes out every occurrence; a window not in the list leaves it unchanged.
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

WindowContent* WindowDirectory::find(const QString& name) const {
    for (WindowContent* w : windows_)
        if (w->windowName() == name) return w;
    return nullptr;
}

}  // namespace tarvel
