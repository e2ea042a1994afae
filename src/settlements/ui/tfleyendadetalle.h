#pragma once

#include <QDialog>

namespace tenvora {

class ConfiguracionLocal;

// " Leyenda ": what the marks of the settlement grid mean, each beside a
// sample drawn in the grid's own colours (the bill colours as configured).
class TFLeyendaDetalle : public QDialog {
    Q_OBJECT
public:
    explicit TFLeyendaDetalle(const ConfiguracionLocal &config, QWidget *padre = nullptr);

    static inline const QString kCuotaEnRojo = QStringLiteral(
        "Cuando la columna Cuota aparece resaltada en rojo significa que ese mes tiene deuda pendiente");
    static inline const QString kTrianguloNotas = QStringLiteral(
        "El triángulo rojo en la esquina de la celda significa que la liquidación tiene notas");
    static inline const QString kBarras = QStringLiteral(
        "- La barra azul vertical siginifica que ya fue emitido el recibo para el INQUILINO\r\r- La barra naranja "
        "vertical siginifica que ya fue emitido el recibo para el PROPIETARIO");
    static inline const QString kColoresTasas = QStringLiteral(
        "ROJO: El inquilino aun no presentó el impuesto.\r\rNARANJA: Impuesto presentado pero no impreso.\r\r"
        "AMARILLO: Impuesto presentado e impreso.\r\rVERDE: Impuesto ya fue entregado al propietario");
};

}  // namespace tenvora
