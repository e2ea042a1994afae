#pragma once

#include "invoicing/facturacionliquidacion.h"

#include <QDialog>

class QCheckBox;
class QLabel;

namespace tenvora {

class Avisador;

// "Pre Impresión Recibo FE": the voucher about to be asked for, with its
// totals (and their value in pesos), the additional data and the receipt
// text. The date button moves the issue date at most 10 days from today; the
// rate button changes the rate of a voucher in dollars. Accepting gives the
// options of the issue; the payment dates are applied by the issue itself,
// only when AFIP approves.
class TFPreImpresionReciboFE : public QDialog {
    Q_OBJECT
public:
    TFPreImpresionReciboFE(FacturaPreparada &factura, Avisador &avisador, QWidget *padre = nullptr);

    OpcionesEmision opciones() const;
    // The buttons' actions, for the window and the tests alike.
    bool cambiarFecha(const QDate &fecha);
    bool cambiarCotizacion(const QString &texto);

private:
    void mostrar();
    FacturaPreparada &m_factura;
    Avisador &m_avisador;
    OpcionesEmision m_opciones;
    QLabel *m_encabezado = nullptr;
    QLabel *m_totales = nullptr;
    QCheckBox *m_actualizarFecha = nullptr;
};

}  // namespace tenvora
