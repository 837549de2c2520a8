#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <functional>

namespace velk {

/// The rows of a list or a grid. All state lives here, since the view recycles its delegates.
/// A filter hides rows without dropping them; a "position" counts shown rows, as a delegate's `index` does.
///
///     RowModel<Tile> tiles{{"name", &Tile::name}, {"title", [](const Tile& tile) { return ...; }}};
template <class Row>
class RowModel : public QAbstractListModel {
public:
    using Test = std::function<bool(const Row&)>;

    /// A value that a delegate declares as a required property of the same name.
    struct Role {
        template <class Read>
        Role(const char* name, Read read)
            : name(name), read([read](const Row& row) { return QVariant::fromValue(std::invoke(read, row)); })
        {
        }
        QByteArray name;
        std::function<QVariant(const Row&)> read;
    };

    RowModel(std::initializer_list<Role> roles) : m_roles(roles) {}

    /// Every row, shown or not.
    const QList<Row>& all() const { return m_rows; }
    /// The row shown at `position`, or none.
    const Row* at(int position) const
    {
        return position >= 0 && position < m_shown.size() ? &m_rows[m_shown[position]] : nullptr;
    }
    const Row* find(const Test& test) const
    {
        const auto found = std::ranges::find_if(m_rows, test);
        return found == m_rows.end() ? nullptr : &*found;
    }

    void reset(QList<Row> rows = {})
    {
        beginResetModel();
        m_rows = std::move(rows);
        m_shown.clear();
        showPassing();
        endResetModel();
    }
    void setFilter(Test filter)
    {
        rebuild([&] { m_filter = std::move(filter); });
    }
    template <class Less>
    void sort(Less less)
    {
        rebuild([&] { std::stable_sort(m_rows.begin(), m_rows.end(), less); });
    }

    void append(Row row)
    {
        m_rows.append(std::move(row));
        if (!passes(m_rows.last()))
            return;
        beginInsertRows({}, rowCount(), rowCount());
        m_shown.append(m_rows.size() - 1);
        endInsertRows();
    }

    /// Adds rows at the end in one insertion, which costs the view one layout instead of one a row.
    void appendAll(const QList<Row>& rows)
    {
        const qsizetype first = m_rows.size();
        m_rows.append(rows);
        QList<qsizetype> passing;
        for (qsizetype row = first; row < m_rows.size(); ++row) {
            if (passes(m_rows[row]))
                passing << row;
        }
        if (passing.isEmpty())
            return;
        beginInsertRows({}, rowCount(), rowCount() + int(passing.size()) - 1);
        m_shown.append(passing);
        endInsertRows();
    }

    void removeIf(const Test& test)
    {
        for (qsizetype row = m_rows.size() - 1; row >= 0; --row) {
            if (test(m_rows[row]))
                removeAt(row);
        }
    }

    /// Changes the rows that pass `test` and redraws them where they stand.
    void update(const Test& test, const std::function<void(Row&)>& change)
    {
        for (Row& row : m_rows) {
            if (test(row))
                change(row);
        }
        refresh();
    }
    void updateAt(int position, const std::function<void(Row&)>& change)
    {
        if (!at(position))
            return;
        change(m_rows[m_shown[position]]);
        Q_EMIT dataChanged(index(position), index(position));
    }
    /// Redraws every row; for roles that read something outside the rows.
    void refresh()
    {
        if (!m_shown.isEmpty())
            Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    }

    /// Redraws the row added last, if it is shown.
    void refreshLast()
    {
        if (!m_shown.isEmpty() && m_shown.last() == m_rows.size() - 1)
            Q_EMIT dataChanged(index(rowCount() - 1), index(rowCount() - 1));
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_shown.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const Row* row = at(index.row());
        const size_t number = role - Qt::UserRole;
        return row && number < m_roles.size() ? m_roles[number].read(*row) : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (const Role& role : m_roles)
            names.insert(Qt::UserRole + int(names.size()), role.name);
        return names;
    }

private:
    bool passes(const Row& row) const { return !m_filter || m_filter(row); }

    // The same rows shown otherwise: rather than a reset, which makes every delegate again, the view
    // recycles the ones it has.
    void rebuild(const std::function<void()>& change)
    {
        if (!m_shown.isEmpty()) {
            beginRemoveRows({}, 0, rowCount() - 1);
            m_shown.clear();
            endRemoveRows();
        }
        change();
        const qsizetype count = std::ranges::count_if(m_rows, [this](const Row& row) { return passes(row); });
        if (count == 0)
            return;
        beginInsertRows({}, 0, int(count) - 1);
        showPassing();
        endInsertRows();
    }

    void showPassing()
    {
        for (qsizetype row = 0; row < m_rows.size(); ++row) {
            if (passes(m_rows.at(row)))
                m_shown.append(row);
        }
    }

    void removeAt(qsizetype row)
    {
        const int position = int(m_shown.indexOf(row));
        if (position >= 0) {
            beginRemoveRows({}, position, position);
            m_shown.removeAt(position);
        }
        m_rows.removeAt(row);
        for (qsizetype& shown : m_shown)
            shown -= shown > row;
        if (position >= 0)
            endRemoveRows();
    }

    std::vector<Role> m_roles;
    QList<Row> m_rows;
    QList<qsizetype> m_shown;
    Test m_filter;
};

} // namespace velk
