/*
 * Keeps the chosen print system in one atomic, so any thread may set or read it.
 */
#include "print_system.h"

#include <atomic>

namespace tarvel {

namespace {

std::atomic<PrintSystem> chosenPrintSystem{PrintSystem::Cups};

}  // namespace

void setPrintSystem(PrintSystem system) { chosenPrintSystem = system; }

PrintSystem printSystem() { return chosenPrintSystem; }

}  // namespace tarvel
