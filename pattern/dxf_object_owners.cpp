/*
 * Splits DXF text into code and value pairs, then inserts an owner group after each object handle
 * that lacks one. listingDictionaries maps each handle that a dictionary lists in a 350 group to
 * that dictionary's handle. withObjectOwners copies the groups and adds a 330 group after a handle
 * that directly follows a 0 group, unless a 330 already comes next. Handles are matched as the
 * exact strings written.
 */
#include "dxf_object_owners.h"

#include <map>
#include <stdexcept>

namespace tarvel {

namespace {

// Both dictionary types list their entries in 350 groups, so both count as listers.
bool isDictionary(const std::string& type) { return type == "DICTIONARY" || type == "ACDBDICTIONARYWDFLT"; }

// Strips spaces and carriage returns, so right-aligned codes such as "  0" and CRLF lines parse; a
// blank line gives an empty string, which readDxfGroups refuses.
std::string trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \r");
    const std::size_t last = line.find_last_not_of(" \r");
    return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

// Object handle -> the handle of the dictionary that lists it.
std::map<std::string, std::string> listingDictionaries(const std::vector<DxfGroup>& objects) {
    std::map<std::string, std::string> owners;
    std::string type, handle;
    for (const DxfGroup& group : objects) {
        // A 0 group starts a new object and forgets the last handle, so a 350 seen before the new
        // handle maps to an empty string; emplace keeps the first dictionary when two list the
        // same handle.
        if (group.code == 0) type = group.value, handle.clear();
        else if (group.code == 5) handle = group.value;
        else if (group.code == 350 && isDictionary(type)) owners.emplace(group.value, handle);
    }
    return owners;
}

}  // namespace

std::vector<DxfGroup> readDxfGroups(const std::string& text) {
    std::vector<DxfGroup> groups;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t codeEnd = text.find('\n', at);
        // Each group needs two newline-terminated lines, so text whose last value has no closing
        // newline throws.
        const std::size_t valueEnd = codeEnd == std::string::npos ? codeEnd : text.find('\n', codeEnd + 1);
        if (valueEnd == std::string::npos) throw std::invalid_argument("readDxfGroups: a code without a value");
        const std::string code = trimmed(text.substr(at, codeEnd - at));
        if (code.empty() || code.find_first_not_of("0123456789") != std::string::npos)
            throw std::invalid_argument("readDxfGroups: '" + code + "' is not a group code");
        // Only the code is trimmed; values keep their text as written, carriage returns included.
        groups.push_back({std::stoi(code), text.substr(codeEnd + 1, valueEnd - codeEnd - 1)});
        at = valueEnd + 1;
    }
    return groups;
}

std::vector<DxfGroup> withObjectOwners(const std::vector<DxfGroup>& objects) {
    const std::map<std::string, std::string> owners = listingDictionaries(objects);
    std::vector<DxfGroup> owned;
    // Room for every group, one owner per listed handle and one spare; more unlisted objects
    // simply make the vector grow.
    owned.reserve(objects.size() + owners.size() + 1);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        owned.push_back(objects[i]);
        // The handle comes right after the object's type; its owner, if
        // written, right after the handle.
        const bool handleOfAnObject = objects[i].code == 5 && i > 0 && objects[i - 1].code == 0;
        // Example: if dictionary D lists 1A, the groups "0 LAYOUT, 5 1A" become "0 LAYOUT, 5 1A,
        // 330 D". A handle that does not follow a 0 group is left alone.
        if (!handleOfAnObject || (i + 1 < objects.size() && objects[i + 1].code == 330)) continue;
        const auto owner = owners.find(objects[i].value);
        owned.push_back({330, owner == owners.end() ? "0" : owner->second});
    }
    return owned;
}

}  // namespace tarvel
