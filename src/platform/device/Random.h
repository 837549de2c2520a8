#pragma once

#include <QRandomGenerator>

namespace velk {

/// The app's source of chance. Seeding it makes a run repeatable; it is not for secrets.
class Random {
public:
    void seed(quint32 value) { m_generator.seed(value); }

    /// A whole number from 0 up to, but not including, `limit`.
    int below(int limit) { return m_generator.bounded(limit); }
    /// A number from `lowest` up to, but not including, `limit`.
    double between(double lowest, double limit) { return lowest + m_generator.bounded(limit - lowest); }

private:
    QRandomGenerator m_generator = QRandomGenerator::securelySeeded();
};

} // namespace velk
