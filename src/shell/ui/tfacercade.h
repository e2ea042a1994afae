#pragma once

#include <QDialog>

namespace tenvora {

// "Acerca de Tenvora": name, version and a short description.
class TFAcercaDe : public QDialog {
    Q_OBJECT
public:
    TFAcercaDe(const QString &version, QWidget *padre = nullptr);
};

}  // namespace tenvora
