#pragma once
// The system clipboard as the editor sees it: one picture or nothing. The
// application plugs in the real clipboard, tests a memory one.

#include <QImage>
#include <QObject>

namespace pv {

class Clipboard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool hasPicture() const = 0;
    virtual QImage picture() const = 0; // null when there is none
    // The picture's size, read without decoding it where that is possible,
    // so a huge picture can be refused before it is allocated.
    virtual QSize pictureSize() const { return picture().size(); }
    virtual void setPicture(const QImage& picture) = 0;
    virtual void clear() = 0;

signals:
    void changed();
};

// A clipboard of the process alone: tests, and the converter's paths.
class MemoryClipboard : public Clipboard {
public:
    using Clipboard::Clipboard;
    bool hasPicture() const override { return !m_picture.isNull(); }
    QImage picture() const override { return m_picture; }
    void setPicture(const QImage& picture) override {
        m_picture = picture;
        emit changed();
    }
    void clear() override {
        m_picture = QImage();
        emit changed();
    }

private:
    QImage m_picture;
};

} // namespace pv
