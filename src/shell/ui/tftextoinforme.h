#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace tenvora {

// A text report in an editor the user can read, select and copy from.
class TFTextoInforme : public QDialog {
    Q_OBJECT
public:
    TFTextoInforme(const QString &titulo, const QString &texto, QWidget *padre = nullptr);
    QString texto() const;

private:
    QPlainTextEdit *m_texto;
};

}  // namespace tenvora
