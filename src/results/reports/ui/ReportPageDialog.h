#pragma once

#include "ReportDocument.h"

#include "ToolWindow.h"

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

// The page set-up of a report: paper size, orientation, margins and the distances of header and footer
// from the sheet's edges, all in millimetres. Accepting checks the set-up and stays open with a message
// when the margins leave no room for the text.
class ReportPageDialog : public ToolWindow
{
    Q_OBJECT
public:
    explicit ReportPageDialog(const ReportPageSetup &setup, QWidget *owner = nullptr);

    ReportPageSetup setup() const;
    // False, with a message, for a set-up that cannot be used.
    static bool bAcceptable(const ReportPageSetup &setup);

    void done(int result) override;

private:
    void pShowSheet(double widthMm, double heightMm);
    void pOnPaperChosen();
    void pOnOrientationChosen();
    void pOnSizeEdited();

    QComboBox *m_paper = nullptr;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_landscape = nullptr;
    QDoubleSpinBox *m_width = nullptr;
    QDoubleSpinBox *m_height = nullptr;
    QDoubleSpinBox *m_left = nullptr;
    QDoubleSpinBox *m_right = nullptr;
    QDoubleSpinBox *m_top = nullptr;
    QDoubleSpinBox *m_bottom = nullptr;
    QDoubleSpinBox *m_header = nullptr;
    QDoubleSpinBox *m_footer = nullptr;
    bool m_updating = false;
};
