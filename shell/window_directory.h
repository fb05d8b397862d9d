#pragma once
// The program's windows by name, so that a field can name the window whose
// text it copies ("Main", "frmSail", ...).

#include <QString>
#include <vector>

namespace tarvel {

class ElementView;

class WindowDirectory {
public:
    // A view joins when it is built with this directory.
    void add(ElementView* view);
    ElementView* find(const QString& name) const;
    const std::vector<ElementView*>& all() const { return views_; }

private:
    std::vector<ElementView*> views_;
};

}  // namespace tarvel
