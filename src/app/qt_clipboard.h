#pragma once
// The editor's clipboard seam on the system clipboard.

#include "document/clipboard.h"

namespace pv {

class QtClipboard : public Clipboard {
public:
    explicit QtClipboard(QObject* parent = nullptr);
    bool hasPicture() const override;
    QImage picture() const override;
    QSize pictureSize() const override;
    void setPicture(const QImage& picture) override;
    void clear() override;
};

} // namespace pv
