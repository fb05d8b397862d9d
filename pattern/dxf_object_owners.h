#pragma once
// dxflib writes the OBJECTS section's dictionaries, layouts and variables
// without their owners, and a reader that checks the file mends each of
// them. Every object is owned by the dictionary that lists it, the root
// dictionary by none: the groups here get that put in.

#include <string>
#include <vector>

namespace tarvel {

// A DXF group: its code and its value as written.
struct DxfGroup {
    int code = 0;
    std::string value;
};

// The groups of DXF text, each a code line and a value line. Throws
// std::invalid_argument on a code that is not a number.
std::vector<DxfGroup> readDxfGroups(const std::string& text);

// The objects with an owner (group 330) after each object's handle (group 5)
// where it has none: the handle of the dictionary whose entries (group 350)
// list the object, or 0 for an object no dictionary lists.
std::vector<DxfGroup> withObjectOwners(const std::vector<DxfGroup>& objects);

}  // namespace tarvel
