#pragma once
// The name and version the program gives itself, as --version prints them;
// the same with or without windows.

namespace tarvel {

// Names the application object that exists.
void nameApplication();

}  // namespace tarvel
