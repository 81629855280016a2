#pragma once
// The editor's clipboard seam on the system clipboard. A picture we copy is
// offered as PNG with its alpha and, opaque, in the bitmap formats.

#include "document/clipboard.h"

#include <QMimeData>
#include <QPointer>

namespace pv {

class QtClipboard : public Clipboard {
public:
    explicit QtClipboard(QObject* parent = nullptr);
    bool hasPicture() const override;
    QImage picture() const override;
    QSize pictureSize() const override;
    void setPicture(const QImage& picture) override;
    void clear() override;

private:
    // The clipboard deletes it when something else is copied.
    QPointer<QMimeData> m_ownCopy;
    QImage m_ownPicture; // what we copied, alpha and all
    bool m_hasPicture = false;
};

} // namespace pv
