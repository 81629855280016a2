#pragma once
// The editor's clipboard seam on the system clipboard.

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
    bool m_hasPicture = false;
};

} // namespace pv
