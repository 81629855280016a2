/*
 * Times an animation in AniSteps and shows it through the application's override cursor. load()
 * fills the cursors and steps, start() pushes one override cursor, and while playing each
 * single-shot timeout runs nextStep(), which swaps that cursor and arms the timer for the new
 * step. m_playing pairs one restore with one push.
 */
#include "ani/ani_player.h"

#include <QGuiApplication>
#include <QPixmap>
#include <climits>

namespace pv {
namespace {

quint64 millisecondsOf(quint64 sixtieths) {
    return (sixtieths * 1000 + 30) / 60;
}

} // namespace

AniSteps::AniSteps(QList<int> sequence, QList<quint32> rates)
    : m_sequence(std::move(sequence)), m_rates(std::move(rates)) {
    // Missing rates become 1 and surplus ones are dropped, so each step has a rate.
    m_rates.resize(m_sequence.size(), 1);
}

int AniSteps::delayMs() const {
    if (m_sequence.isEmpty()) return 0;
    const quint64 rate = m_rates.value(m_step, 1);
    // The running total is rounded, not the single rate: steps of 1/60 s end at 17, 33 and 50 ms,
    // so they last 17, 16 and 17 ms.
    const quint64 ms = millisecondsOf(m_elapsed + rate) - millisecondsOf(m_elapsed);
    return int(qMin<quint64>(ms, INT_MAX));
}

void AniSteps::rewind() {
    m_step = 0;
    m_elapsed = 0;
}

void AniSteps::advance() {
    if (m_sequence.isEmpty()) return;
    m_elapsed += m_rates.value(m_step, 1);
    if (++m_step == m_sequence.size()) {
        m_step = 0;
        m_elapsed = 0;
    }
}

AniPlayer::AniPlayer(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &AniPlayer::nextStep);
}

AniPlayer::~AniPlayer() {
    stop();
}

bool AniPlayer::load(const DecodedAni& ani) {
    // Refusing before stop() lets an animation that is already playing go on.
    if (!ani.ok() || ani.frames.isEmpty()) return false;
    stop();
    m_cursors.clear();
    for (const AniFrameImage& f : ani.frames) {
        // A hotspot outside the picture is held at its edge.
        const int x = qBound(0, f.hotspot.x(), f.image.width() - 1);
        const int y = qBound(0, f.hotspot.y(), f.image.height() - 1);
        m_cursors.append(QCursor(QPixmap::fromImage(f.image), x, y));
    }
    m_steps = AniSteps(ani.file.sequence, ani.file.rates);
    return true;
}

bool AniPlayer::load(const QString& path, QString* error) {
    const DecodedAni ani = loadAni(path);
    if (error) *error = ani.error;
    return load(ani);
}

void AniPlayer::start() {
    if (m_cursors.isEmpty()) return;
    // Qt stacks override cursors, so an earlier one must be taken off before another is pushed.
    stop();
    m_steps.rewind();
    QGuiApplication::setOverrideCursor(cursor());
    m_playing = true;
    emit stepShown(0);
    if (m_steps.count() > 1) m_timer.start(m_steps.delayMs());
}

void AniPlayer::stop() {
    m_timer.stop();
    if (!m_playing) return;
    m_playing = false;
    QGuiApplication::restoreOverrideCursor();
}

void AniPlayer::nextStep() {
    if (!m_playing) return;
    m_steps.advance();
    QGuiApplication::changeOverrideCursor(cursor());
    emit stepShown(m_steps.step());
    if (m_steps.count() > 1) m_timer.start(m_steps.delayMs());
}

} // namespace pv
