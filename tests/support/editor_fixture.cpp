#include "editor_fixture.h"

#include "document/canvas.h"

namespace pv::test {

void startUp(Editor& e, int width, int height) {
    setIconSize(e, width, height);
    e.picReal.clearPicture();
    e.picReal.resize(width, height);
    e.picReal.setBackColor(e.TransparentColor);
    e.picContainer.setBackColor(e.TransparentColor);
    e.lblD = sizeText(e);
    fitShape3(e);
    MyPaint(e);
    RecordStep(e);
}

std::vector<Colour> imagePixels(const Editor& e) {
    return e.picReal.pixels();
}

} // namespace pv::test
