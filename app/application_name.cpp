/*
 * Sets the name and version QCoreApplication reports, the version taken from TARVEL_VERSION.
 */
#include "application_name.h"

#include <QCoreApplication>

namespace tarvel {

void nameApplication() {
    QCoreApplication::setApplicationName("Tarvel Kite Calculator");
    QCoreApplication::setApplicationVersion(TARVEL_VERSION);
}

}  // namespace tarvel
