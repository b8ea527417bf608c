// A line edit the user reads and copies from but does not type into, such as the result box. A
// class of its own, so that assistive tools are given its own interface (ReadOnlyLineAccessible)
// rather than the toolkit's one for line edits.
#pragma once

#include <QLineEdit>

class ReadOnlyLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit ReadOnlyLineEdit(QWidget* parent = nullptr);
    ~ReadOnlyLineEdit() override;
};
