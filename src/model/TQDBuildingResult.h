#pragma once

#include "KernelFloatArray.h"
#include "TQDObjectResults.h"

#include <QStringList>

// How the iterative calculation of a building converged: the heating and cooling demand of every
// iteration step, as the detail result page shows them side by side, and the number of iterations.
class TQDBuildingResult : public TQDObjectResult
{
    Q_OBJECT
    KX_PROPERTY_READONLY(QStringList, oStringListQ_h_b)
    // Setting 10, the largest number the calculation runs, also reports the missing convergence to the
    // variant's message list.
    KX_PROPERTY_SETTER(qint32, iNumberOfIterations)
    KX_PROPERTY_READONLY(QStringList, oStringListQ_h_bStepwise)
    KX_PROPERTY_READONLY(QStringList, oStringListQ_c_bStepwise)
    KX_PROPERTY_READONLY(QStringList, oStringListQ_c_b)
public:
    Q_INVOKABLE explicit TQDBuildingResult(QObject *owner = nullptr);

    static constexpr qint32 kIterationLimit = 10;

    // Each fills the list of the same name from the kernel's array (nil leaves the list as it is).
    void pSetQ_h_b(const KernelFloatArray *array) { pLoadStringList(array, m_q_h_b); }
    void pSetQ_h_bStepwise(const KernelFloatArray *array) { pLoadStringList(array, m_q_h_bStepwise); }
    void pSetQ_c_b(const KernelFloatArray *array) { pLoadStringList(array, m_q_c_b); }
    void pSetQ_c_bStepwise(const KernelFloatArray *array) { pLoadStringList(array, m_q_c_bStepwise); }

    // Nil: nothing. Otherwise the list is emptied and, for a one-dimensional array, gets one line per
    // element from the lower to the upper bound, in the process's number format.
    static void pLoadStringList(const KernelFloatArray *array, QStringList &list);

private:
    QStringList m_q_h_b;
    QStringList m_q_h_bStepwise;
    QStringList m_q_c_bStepwise;
    QStringList m_q_c_b;
};
