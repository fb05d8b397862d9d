#pragma once
// The one painter of every window: on the screen, in print and in the plan
// document. It works in pixels at 96 dpi; a printer scales the painter to its
// own resolution, so a page is drawn again from the content, not grabbed.

class QPainter;

namespace tarvel {

class WindowContent;

// Everything the client area shows, from its top left, in z-order.
void paintWindow(QPainter& painter, const WindowContent& window);

// The client area as a printed page, on a printer or PDF writer whose page
// is set up and whose painter has begun: at its size on the screen, 96
// pixels to the inch. The painter's state is left as it was.
void paintPrintedPage(QPainter& painter, const WindowContent& window);

}  // namespace tarvel
