#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;

namespace tenvora {

class ConfiguracionLocal;

// "Factura Vacia": the empty pre-printed form at the tenant's positions, to
// try them on the office's paper. "Cerrar" keeps the "Fecha" choice.
class TFFacturaVacia : public QDialog {
    Q_OBJECT
public:
    // ejecutar runs the preview (tests); QDialog::exec when empty.
    TFFacturaVacia(const ConfiguracionLocal &config, QWidget *padre = nullptr,
                   std::function<int(QDialog &)> ejecutar = {});

    QCheckBox *palabraFecha() const { return m_palabraFecha; }
    QCheckBox *pie() const { return m_pie; }

    void imprimir();
    void cerrar();

private:
    const ConfiguracionLocal &m_config;
    std::function<int(QDialog &)> m_ejecutar;
    QCheckBox *m_palabraFecha = nullptr;
    QCheckBox *m_pie = nullptr;
};

}  // namespace tenvora
