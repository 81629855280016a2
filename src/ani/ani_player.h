#pragma once
// Plays an animated cursor as the application's pointer: each frame becomes
// a QCursor with its own hotspot, shown step by step on a timer at the
// file's rates (1/60 s each). Capturing the mouse is the window's part.

#include "formats/ani_reader.h"

#include <QCursor>
#include <QList>
#include <QObject>
#include <QTimer>

namespace pv {

// The order and timing of the steps: step i shows frame sequence[i] for
// rates[i] / 60 s, and the last step is followed by the first.
class AniSteps {
  public:
    AniSteps() = default;
    AniSteps(QList<int> sequence, QList<quint32> rates);

    int count() const { return int(m_sequence.size()); }
    int step() const { return m_step; }
    int frame() const { return m_sequence.value(m_step); }
    // Milliseconds the current step lasts. Each is rounded so that the steps
    // together keep to whole sixtieths of a second, without drifting.
    int delayMs() const;
    void advance();
    void rewind();

  private:
    QList<int> m_sequence;
    QList<quint32> m_rates;
    int m_step = 0;
    quint64 m_elapsed = 0; // sixtieths before the current step, this round
};

class AniPlayer : public QObject {
    Q_OBJECT
  public:
    explicit AniPlayer(QObject* parent = nullptr);
    ~AniPlayer() override;

    // Takes the frames of a decoded file; false (and nothing changes) when
    // the file was refused.
    bool load(const DecodedAni& ani);
    // Reads, checks and decodes the file; false with the reason.
    bool load(const QString& path, QString* error);

    // Shows the first step as the application's pointer and steps on; the
    // pointer showing before comes back with stop(). Nothing without frames.
    void start();
    void stop();
    bool isPlaying() const { return m_playing; }

    const AniSteps& steps() const { return m_steps; }
    int frameCount() const { return int(m_cursors.size()); }
    QCursor cursor() const { return m_cursors.value(m_steps.frame()); }
    const QTimer& timer() const { return m_timer; }

  public slots:
    // The timer's step; public so that a test can step without waiting.
    void nextStep();

  signals:
    void stepShown(int step);

  private:
    QList<QCursor> m_cursors;
    AniSteps m_steps;
    QTimer m_timer;
    bool m_playing = false;
};

} // namespace pv
