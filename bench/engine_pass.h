#pragma once
// The engine pass on its own: the record for one height and the text of
// every value field any window shows, without any window.

#include <vector>

#include "kite_dimensions.h"

namespace bench {

class EnginePass {
public:
    EnginePass();
    // One pass for the next height of the cycle 0, 1, ..., 800, 0, ...
    void run();
    std::size_t fieldCount() const { return fields_.size(); }

private:
    struct ShownField {
        tarvel::Quantity quantity;
        tarvel::DisplayPattern pattern;
    };
    std::vector<ShownField> fields_;
    int height_ = 0;
};

}  // namespace bench
