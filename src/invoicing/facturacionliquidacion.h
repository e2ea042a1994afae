#pragma once

#include "documents/contextorecibo.h"
#include "documents/textorecibo.h"
#include "invoicing/armadocomprobante.h"
#include "invoicing/comprobantee.h"
#include "invoicing/emisorcomprobantee.h"
#include "invoicing/impresionfacturaelectronica.h"
#include "records/tasa.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tenvora {

class Avisador;
struct ConfiguracionRecibos;
class SesionAFIP;
class TDModule1;

// The pickers an invoicing operation may open: the windows show them,
// tenvora-cli and the tests answer. Nothing chosen stops the operation.
class PreguntasFacturacion {
public:
    virtual ~PreguntasFacturacion() = default;
    // The issuer's CUIT among several; sugerido is the contract's last one.
    virtual std::optional<QString> elegirEmisor(const QList<TEmisorComprobanteE> &emisores, const QString &sugerido) = 0;
    // TInmueble::CasaVivienda or Comercial for the property at that address.
    virtual std::optional<int> elegirClaseInmueble(const QString &direccion) = 0;
    // The IVA condition of the person so named.
    virtual std::optional<QString> elegirCondicionIVA(const QString &nombre) = 0;
};

// One voucher prepared from a settlement: the state of the pre-issue dialog
// ("Pre Impresión Recibo FE").
struct FacturaPreparada {
    OperacionFE operacion = OperacionFE::Intermediario;
    ContextoRecibo contexto;
    TEmisorComprobanteE emisor;
    TComprobanteE comprobante;
    QString datosAdicionalesLinea1;
    QString datosAdicionalesLinea2;
    // The T3 template of the operation, its placeholders replaced, and the
    // settlement's concept table: the receipt text of the printout.
    ListaTextoReciboFormato lineas;
    std::vector<TClaveValorS> conceptos;
    // The bills the receipt shows: once AFIP approves, the tenant's (state 2)
    // become 3 and the owner's (states 2 and 3) become 4.
    std::vector<TTasa> tasas;
    QImage logo;  // the office's logo when UsarLogoSistemaEnFE is 1

    int reciboPara() const { return operacion == OperacionFE::Honorarios ? 2 : 1; }
    QString datosAdicionales() const;
    QString titulo() const;  // "FACTURA B"
    DatosImpresionFE datosImpresion(const QString &urlQR) const;
};

// What the dialog's user decided.
struct OpcionesEmision {
    bool actualizarFechaPago = true;
    QString fechaEmision;             // yyyymmdd; empty keeps today's
    std::optional<double> cotizacion; // a new rate for a voucher in dollars
};

struct ResultadoFacturacion {
    bool aprobado = false;
    TComprobanteE comprobante;
    QStringList pdfs;  // absolute paths, the original first
    QString mensaje;
};

// Invoicing a settlement (the T3 entries of the settlements grid): the checks
// in order, each stopping with its message before anything is written; the
// voucher built from the settlement; then the CAE request, the three PDFs
// and the settlement's dates. The dialog's payment dates are applied only
// once AFIP approved the voucher, so a rejection leaves the settlement as it was.
class FacturacionLiquidacion {
public:
    FacturacionLiquidacion(TDModule1 &modulo, SesionAFIP &sesion, Avisador &avisador, PreguntasFacturacion &preguntas,
                           QString urlQR);

    std::optional<FacturaPreparada> preparar(qint64 idliquidacion, OperacionFE operacion);
    // The issue date may move at most 10 days from today; empty when it is
    // accepted, else the message.
    static QString validarFechaEmision(const QString &fechaEmision, const QString &hoy);
    ResultadoFacturacion emitir(FacturaPreparada &factura, const OpcionesEmision &opciones);

    // A credit note cancelling an approved voucher (not for credit notes);
    // the question about an existing one goes through the Avisador.
    std::optional<FacturaPreparada> prepararNotaCredito(qint64 idcomprobante);

    // "Regenerar PDF": the stored voucher printed again as it was issued
    // (its additional data, the receipt text of its settlement) into three
    // new files; `archivo` then names the new original. Returns their paths.
    QStringList regenerarPdf(qint64 idcomprobante);

private:
    std::optional<TEmisorComprobanteE> elegirEmisor(qint64 idcontrato);
    bool chequearReceptor(FacturaPreparada &f, TPersona &receptor);
    // The stored voucher with its issuer and settlement, ready to print.
    std::optional<FacturaPreparada> desdeComprobante(const TComprobanteE &comprobante);
    // The receipt text of the voucher's settlement and the logo; returns the
    // receipts' settings it read.
    ConfiguracionRecibos armarTextoRecibo(FacturaPreparada &f);
    QStringList pdfs(FacturaPreparada &f);

    TDModule1 &m_modulo;
    SesionAFIP &m_sesion;
    Avisador &m_avisador;
    PreguntasFacturacion &m_preguntas;
    QString m_urlQR;
};

}  // namespace tenvora
