#pragma once

#include "TFormsModToolbox.h"

#include <span>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TKXBPBasicObjectInstance;
struct PageBinding;

// The editor of one catalogue entry (window, sun protection): name and description, the physical values
// with two decimals and, for a sun protection, its three lists. A read-only entry is shown, not edited.
// Accepting saves through the entry's stored procedure; a refused save is shown and the editor stays open
// with the input.
class CatalogueEntryEditor : public TFormsModToolbox
{
    Q_OBJECT
public:
    // A list of the entry's enumerations and how many entries it offers (their ordinals, until the entry's
    // language names them).
    struct Choice
    {
        const PageBinding *row;
        int entries;
    };
    // nameRow: the name's line, whose caption names the kind of entry; numbers: the rows of the physical values.
    CatalogueEntryEditor(QWidget *parent, TKXBAObject *adapter, const QString &caption, const PageBinding &nameRow,
                         std::span<const PageBinding> numbers, std::span<const Choice> choices = {});

    void pLoadFromObject() override;
    void pCommit() override;
    bool bEntryReadOnly() const { return m_readOnly; }

public slots:
    void AdvToolBarButton_PostClick();
    void accept() override;

private:
    TKXBPBasicObjectInstance *oEntry() const;
    void pChanged();
    void pWriteName();
    void pWriteDescription();
    void pWriteNumber(QLineEdit *edit, const PageBinding &row);
    void pWriteChoice(QComboBox *combo, const PageBinding &row);

    bool m_loading = false;
    bool m_readOnly = false;
    QLineEdit *m_name;
    QPlainTextEdit *m_description;
    QLabel *m_message;
    QWidget *m_accept;
    QWidget *m_post;
    QList<std::pair<QLineEdit *, const PageBinding *>> m_numbers;
    QList<std::pair<QComboBox *, const PageBinding *>> m_choices;
};

class TFormKXBPGuiWindow : public CatalogueEntryEditor
{
    Q_OBJECT
public:
    TFormKXBPGuiWindow(QWidget *parent, TKXBAObject *adapter);
};

class TFormKXBPGuiSunProtection : public CatalogueEntryEditor
{
    Q_OBJECT
public:
    TFormKXBPGuiSunProtection(QWidget *parent, TKXBAObject *adapter);
};
