#include "editor_fixture.h"

#include "document/canvas.h"
#include "document/history.h"

namespace pv::test {

void startUp(Editor& e, int width, int height) {
    setIconSize(e, width, height);
    e.doc.picReal.clearPicture();
    e.doc.picReal.resize(width, height);
    e.doc.picReal.setBackColor(e.doc.TransparentColor);
    e.view.picContainer.setBackColor(e.doc.TransparentColor);
    e.doc.lblD = sizeText(e);
    fitShape3(e);
    MyPaint(e);
    RecordStep(e);
}

std::vector<Colour> imagePixels(const Editor& e) {
    return e.doc.picReal.pixels();
}

} // namespace pv::test
