#pragma once
// The About box: the program's icon, name and version, who makes it and its terms.
#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* padre = nullptr);
};
