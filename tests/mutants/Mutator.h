#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

namespace velk::test {

/// Damages samples as a bad network, a bad disk or a hostile server would, reproducibly from a seed.
class Mutator {
public:
    explicit Mutator(quint32 seed) : m_random(seed) {}

    /// Bit flips, cuts, splices with `donors` and overwritten words: for any file.
    QByteArray bytes(const QByteArray& sample, const QList<QByteArray>& donors);
    /// The same, or damage that keeps a JSON text plausible: huge numbers, deep nesting, wrong types.
    QByteArray json(const QByteArray& sample, const QList<QByteArray>& donors);
    /// A binary bundle whose JSON or bytes are damaged, its chunk lengths mended or not.
    QByteArray bundle(const QByteArray& sample, const QList<QByteArray>& donors);

    /// What the latest mutant went through, to name it when it fails.
    const QByteArray& steps() const { return m_steps; }

private:
    QByteArray byteStep(QByteArray data, const QList<QByteArray>& donors);
    QByteArray jsonStep(QByteArray text);
    qsizetype below(qsizetype bound) { return bound <= 0 ? 0 : qsizetype(m_random.bounded(quint64(bound))); }
    template <class T>
    const T& pick(const QList<T>& choices)
    {
        return choices[below(choices.size())];
    }

    QRandomGenerator m_random;
    QByteArray m_steps;
};

} // namespace velk::test
