#pragma once

#include <QDialog>
#include <QPointer>

class QLineEdit;
class QListWidget;
class QPushButton;
class TKXDBObject;

// The support window "Modelanalyzer": an object tree of the open project, one line per object with its
// class and name, indented by five blanks per level, depth first in child order. A click on an object line
// shows the object's stored Name=Value lines, its node path and its class; a click on a value line shows
// "class.property". "Speichern" writes the object lines to a text file.
class TObjectModelViewer_Form : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IndentPerLevel = 5;

    explicit TObjectModelViewer_Form(QWidget *owner = nullptr);

    // The object to show from the next showing on (not owned).
    void SetRoot(TKXDBObject *root);
    TKXDBObject *oGetRoot() const { return m_root.data(); }

    // The lines of the object list.
    QStringList objectLines() const;

public slots:
    void FormShow();
    void ListBox1Click();
    void ListBox2Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void pAddObject(TKXDBObject *object, int level);
    TKXDBObject *oSelectedObject() const;

    QPointer<TKXDBObject> m_root;
    QListWidget *m_objects = nullptr;   // ListBox1
    QListWidget *m_values = nullptr;    // ListBox2
    QLineEdit *m_path = nullptr;        // Edit1
    QLineEdit *m_class = nullptr;       // Edit2
    QLineEdit *m_property = nullptr;    // Edit3
    QPushButton *m_save = nullptr;      // Button1
};
