/*
 * Compares two items for the target combos, reading weight and text from the source model, to
 * which both indexes belong.
 */
#include "pages/targetproxymodel.h"

TargetProxyModel::TargetProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // Sorted only when asked, so items keep their place while they are added.
    setDynamicSortFilter(false);
}

bool TargetProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QAbstractItemModel* model = sourceModel();
    const int leftWeight = model->data(left, kWeightRole).toInt();
    const int rightWeight = model->data(right, kWeightRole).toInt();
    const QString leftText = model->data(left, Qt::DisplayRole).toString();
    const QString rightText = model->data(right, Qt::DisplayRole).toString();

    // The pinned text is tested before the weights, so it comes first whatever weight it has.
    if (!m_pinnedText.isEmpty()) {
        if (leftText == m_pinnedText)
            return true;
        if (rightText == m_pinnedText)
            return false;
    }
    // Reversed on purpose: an ascending sort then puts weight 33 before 0.
    if (leftWeight != rightWeight)
        return leftWeight > rightWeight;
    return leftText < rightText;
}
