/*
 * Shows a prepared receipt before it is issued: a text header, an image of the receipt body and
 * the totals. Fecha and Cotización change the referenced FacturaPreparada in place and also record
 * the change in m_opciones, and the caller reads opciones() after accepting. mostrar rebuilds the
 * header and totals after each change. The body image is drawn once in the constructor from the
 * lines and concepts, so later changes do not redraw it.
 */
#include "invoicing/ui/tfpreimpresionrecibofe.h"

#include "core/avisador.h"
#include "core/fechas.h"
#include "invoicing/impresionfacturaelectronica.h"
#include "invoicing/tablasafip.h"
#include "documents/disposicionrecibo.h"
#include "documents/pintorpagina.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QtMath>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

TFPreImpresionReciboFE::TFPreImpresionReciboFE(FacturaPreparada &factura, Avisador &avisador, QWidget *padre)
    : QDialog(padre), m_factura(factura), m_avisador(avisador)
{
    setWindowTitle(QStringLiteral("Pre Impresión Recibo FE"));
    auto *capa = new QVBoxLayout(this);
    m_encabezado = new QLabel(this);
    m_encabezado->setTextFormat(Qt::PlainText);
    capa->addWidget(m_encabezado);
    // The receipt text as the voucher prints it: sizes, rules and the concept table.
    Pagina pagina(kPapelA4Mm);
    // The receipt is drawn on an A4 page; the returned height, in report units, is where the drawn
    // content ends.
    const int alto = armarTextoReciboFE(pagina, factura.lineas, factura.conceptos, 0);
    const QImage imagen = PintorPagina::imagen(pagina, 80);
    auto *detalle = new QLabel(this);
    detalle->setObjectName(QStringLiteral("textoRecibo"));
    detalle->setPixmap(QPixmap::fromImage(
        imagen.copy(0, 0, imagen.width(), qMin(imagen.height(), qCeil((alto + 10) * kMmPorUnidadReporte * 80 / 25.4)))));
    auto *area = new QScrollArea(this);
    area->setWidget(detalle);
    area->setMinimumHeight(260);
    capa->addWidget(area);
    m_totales = new QLabel(this);
    m_totales->setTextFormat(Qt::PlainText);
    capa->addWidget(m_totales);
    m_actualizarFecha = new QCheckBox(QStringLiteral("Actualizar Fecha de Pago"), this);
    // Starts checked; opciones() reads the box only when it is called.
    m_actualizarFecha->setChecked(true);
    capa->addWidget(m_actualizarFecha);

    auto *botones = new QDialogButtonBox(this);
    QPushButton *fecha = botones->addButton(QStringLiteral("Fecha"), QDialogButtonBox::ActionRole);
    QPushButton *cotizacion = botones->addButton(QStringLiteral("Cotización"), QDialogButtonBox::ActionRole);
    // The rate can only be edited for a currency other than pesos.
    cotizacion->setEnabled(factura.comprobante.moneda != afip::kMonedaPesos);
    botones->addButton(QStringLiteral("Aceptar Datos - Emitir Comprobante Electrónico"), QDialogButtonBox::AcceptRole);
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    capa->addWidget(botones);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(fecha, &QPushButton::clicked, this, [this] {
        QDialog elegir(this);
        elegir.setWindowTitle(QStringLiteral("Seleccionar Fecha"));
        auto *calendario = new QCalendarWidget(&elegir);
        auto *capaFecha = new QVBoxLayout(&elegir);
        capaFecha->addWidget(calendario);
        // Activating a date, by double click or Enter, accepts the dialog; closing it otherwise
        // changes nothing.
        connect(calendario, &QCalendarWidget::activated, &elegir, &QDialog::accept);
        if (elegir.exec() == QDialog::Accepted)
            cambiarFecha(calendario->selectedDate());
    });
    connect(cotizacion, &QPushButton::clicked, this, [this] {
        bool ok = false;
        // The input starts with the current rate, and ok stays false when the user cancels.
        const QString valor = QInputDialog::getText(this, QStringLiteral("Nuevo valor de cotización"), QStringLiteral("Valor:"),
                                                    QLineEdit::Normal, QString::number(m_factura.comprobante.monedaCotizacion), &ok);
        if (ok)
            cambiarCotizacion(valor);
    });
    mostrar();
}

bool TFPreImpresionReciboFE::cambiarFecha(const QDate &fecha)
{
    const QString texto = fecha.toString(QStringLiteral("yyyyMMdd"));
    // The date is checked against today; any message rejects it and leaves the receipt and the
    // options unchanged.
    const QString mensaje = FacturacionLiquidacion::validarFechaEmision(texto, FechaHoy());
    if (!mensaje.isEmpty()) {
        m_avisador.advertir(mensaje);
        return false;
    }
    m_opciones.fechaEmision = texto;
    // The emission date and the due date both take the chosen date.
    m_factura.comprobante.fechaEmision = m_factura.comprobante.fechaVencimiento = texto;
    mostrar();
    return true;
}

bool TFPreImpresionReciboFE::cambiarCotizacion(const QString &texto)
{
    bool ok = false;
    const double valor = texto.trimmed().toDouble(&ok);
    if (!ok || valor <= 0) {
        m_avisador.advertir(QStringLiteral("No ingreso un valor válido como cotización"));
        return false;
    }
    m_opciones.cotizacion = valor;
    m_factura.comprobante.monedaCotizacion = valor;
    mostrar();
    return true;
}

OpcionesEmision TFPreImpresionReciboFE::opciones() const
{
    // Returns the stored date and rate overrides plus the checkbox state as it is now.
    OpcionesEmision o = m_opciones;
    o.actualizarFechaPago = m_actualizarFecha->isChecked();
    return o;
}

void TFPreImpresionReciboFE::mostrar()
{
    const TComprobanteE &c = m_factura.comprobante;
    QStringList lineas{m_factura.titulo(),
                       QStringLiteral("Punto de Venta: ") + c.getPuntoDeVentaConFormato(),
                       QStringLiteral("Fecha de Emisión: ") + FechaDDMMAAAA(c.fechaEmision) +
                           QStringLiteral("    Vencimiento: ") + FechaDDMMAAAA(c.fechaVencimiento),
                       QStringLiteral("Periodo: ") + FechaDDMMAAAA(c.periodoDesde) + QStringLiteral(" al ") +
                           FechaDDMMAAAA(c.periodoHasta),
                       (c.clienteTipoDocumento == afip::DocumentoDNI ? QStringLiteral("DNI: ") : QStringLiteral("CUIT: ")) +
                           c.clienteNroDocumento,
                       c.clienteNombre,
                       c.clienteDireccion,
                       c.clienteCondicionFrenteAlIVA,
                       QStringLiteral("Forma de pago: CONTADO"),
                       QStringLiteral("Moneda: %1  Cotización: %2").arg(c.moneda).arg(c.monedaCotizacion)};
    // The additional-data lines are added only when they are non-empty.
    if (!m_factura.datosAdicionalesLinea1.isEmpty())
        lineas << m_factura.datosAdicionalesLinea1;
    if (!m_factura.datosAdicionalesLinea2.isEmpty())
        lineas << m_factura.datosAdicionalesLinea2;
    m_encabezado->setText(lineas.join(QLatin1Char('\n')));
    const TotalesComprobante t = totalesComprobante(c);
    QStringList totales;
    // titulos, valores and valoresPesos are read at the same index. The peso amount in brackets is
    // added only when the currency is not pesos.
    for (int i = 0; i < t.titulos.size(); ++i)
        totales << t.titulos[i] + QLatin1Char(' ') + t.valores[i] +
                       (c.moneda == afip::kMonedaPesos ? QString() : QStringLiteral("   ($ ") + t.valoresPesos[i] + QLatin1Char(')'));
    m_totales->setText(totales.join(QLatin1Char('\n')));
}

}  // namespace tenvora
