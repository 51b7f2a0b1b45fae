#pragma once
// Sort order of the target combos: a pinned item first, then heavier items,
// then by text in code-unit order.

#include <QSortFilterProxyModel>

class TargetProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Item data role of an item's sort weight (an integer; none reads as 0).
    static constexpr int kWeightRole = 255;

    explicit TargetProxyModel(QObject* parent = nullptr);

    void setPinnedText(const QString& text) { m_pinnedText = text; }
    QString pinnedText() const { return m_pinnedText; }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString m_pinnedText;
};
