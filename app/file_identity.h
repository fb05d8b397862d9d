#pragma once
// Whether two names on the command line are one file, however they are
// spelt: "x.pdf", "./x.pdf", "sub/../x.pdf", an absolute path, a folder
// reached through a link, or a link to the file. Writing the second would
// replace the first.

#include <QString>

namespace tarvel {

// The file `path` names, as one absolute path: links to it followed, its
// folder's path canonical; a file that does not exist yet names the place
// it would be written.
QString fileIdentity(const QString& path);

}  // namespace tarvel
