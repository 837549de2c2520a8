#pragma once

#include <memory>

namespace velk {

/// The one-download flag, reached as `service<DownloadGate>()`: a loader waits until it is free, then takes
/// it.
class DownloadGate {
public:
    /// Keeps the gate taken until it is released or destroyed.
    class [[nodiscard]] Turn {
    public:
        Turn() = default;
        Turn(Turn&&) = default;
        Turn& operator=(Turn&&) = default;

        void release() { m_share.reset(); }

    private:
        friend DownloadGate;
        std::shared_ptr<void> m_share;
    };

    bool isFree() const { return m_holders.expired(); }

    /// Does not wait. When turns overlap, the gate is free once the last of them ends.
    Turn take()
    {
        Turn turn;
        turn.m_share = isFree() ? std::make_shared<char>() : m_holders.lock();
        m_holders = turn.m_share;
        return turn;
    }

    /// Frees the gate now. The turns taken so far no longer count, whenever they end.
    void forceFree() { m_holders.reset(); }

private:
    std::weak_ptr<void> m_holders;
};

} // namespace velk
