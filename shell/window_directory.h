#pragma once
// The program's windows by name, so that a field can name the window whose
// caption it copies ("Main", "frmSail", ...).

#include <QString>
#include <vector>

namespace tarvel {

class WindowContent;

class WindowDirectory {
public:
    // A window's content joins when it is built with this directory, and
    // leaves when it goes.
    void add(WindowContent* window);
    void remove(WindowContent* window);
    WindowContent* find(const QString& name) const;
    // In the order they joined.
    const std::vector<WindowContent*>& all() const { return windows_; }

private:
    std::vector<WindowContent*> windows_;
};

}  // namespace tarvel
