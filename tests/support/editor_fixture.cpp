/*
 * Draws the blank document before recording it, so the lowest undo step is the image a test starts
 * from.
 */
#include "editor_fixture.h"

#include "document/canvas.h"
#include "document/history.h"
#include "document/startup.h"

namespace pv::test {

void startUp(Editor& e, int width, int height) {
    showBlankDocument(e, width, height);
    RecordStep(e);
}

std::vector<Colour> imagePixels(const Editor& e) {
    return e.doc.picReal.pixels();
}

} // namespace pv::test
