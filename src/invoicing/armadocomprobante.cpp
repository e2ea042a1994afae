/*
 * Turns a settlement's data into an AFIP voucher. The receiver's document and the voucher's type
 * and letter are chosen from the issuer's and receiver's IVA conditions, then the amounts,
 * currency and rate are filled in. For the intermediary case, AgregarOpcionales4004 appends the
 * owners' optional data to an already built voucher and returns the text that textoAdicional4004
 * wraps for the printout.
 */
#include "invoicing/armadocomprobante.h"

#include "invoicing/emisorcomprobantee.h"
#include "invoicing/tablasafip.h"
#include "records/cuit.h"

namespace tenvora {

namespace {

// Conditions are compared trimmed and case-insensitively, so " consumidor final " also matches.
bool esConsumidorFinal(const QString &condicion)
{
    return condicion.trimmed().compare(QStringLiteral("Consumidor Final"), Qt::CaseInsensitive) == 0;
}

bool esResponsableInscripto(const QString &condicion)
{
    return condicion.trimmed().compare(QStringLiteral("Responsable Inscripto"), Qt::CaseInsensitive) == 0;
}

// Either of two spellings counts as monotributista.
bool esMonotributista(const QString &condicion)
{
    const QString c = condicion.trimmed();
    return c.compare(QStringLiteral("Responsable Monotributo"), Qt::CaseInsensitive) == 0 ||
           c.compare(QStringLiteral("Monotributo"), Qt::CaseInsensitive) == 0;
}

// Compared as text against yyyymmdd dates; the fixed width makes string order match date order.
const QString kInicioMonotributoA = QStringLiteral("20210701");

}  // namespace

bool esFacturacionDirecta(OperacionFE operacion)
{
    return operacion != OperacionFE::Intermediario;
}

bool esExento(OperacionFE operacion)
{
    // Only Honorarios is taxed; Intermediario and Directo are exempt.
    return operacion != OperacionFE::Honorarios;
}

TComprobanteE prepararCampos(const DatosFacturacion &d)
{
    const TEmisorComprobanteE &emisor = *d.emisor;
    const bool directa = esFacturacionDirecta(d.operacion);
    TComprobanteE c;
    // Zero until a number is assigned.
    c.numero = 0;
    c.concepto = afip::kConceptoProductosYServicios;
    c.emisorCUIT = emisor.cuit;
    c.fechaEmision = c.fechaVencimiento = d.fecha;
    // The point of sale is stored as text, trimmed and read as an integer; text that is not a
    // number gives 0.
    c.puntoDeVenta = (directa ? emisor.puntoDeVenta1 : emisor.puntoDeVenta2).trimmed().toInt();
    // An exact, case-sensitive match after trimming; any other text means an invoice.
    const bool recibo = (directa ? emisor.tipoComprobante1 : emisor.tipoComprobante2).trimmed() == QLatin1String("Recibo");

    const ReceptorFE &r = d.receptor;
    // A CUIT is used unless the receiver is a Consumidor Final with no CUIT digits at all; only
    // then does the DNI go.
    if (!esConsumidorFinal(r.condicionIVA) || !SoloDigitos(r.cuit).isEmpty()) {
        c.clienteTipoDocumento = afip::DocumentoCUIT;
        c.clienteNroDocumento = SoloDigitos(r.cuit);
    } else {
        c.clienteTipoDocumento = afip::DocumentoDNI;
        c.clienteNroDocumento = SoloDigitos(r.dni);
    }
    c.clienteNombre = (r.nombre + QLatin1Char(' ') + r.apellido).trimmed();
    c.clienteDireccion = r.direccion;
    c.clienteCondicionFrenteAlIVA = r.condicionIVA;

    if (!esResponsableInscripto(emisor.condicionIVA)) {
        c.tipo = recibo ? afip::ReciboC : afip::FacturaC;
        c.llenarImportesFacturaC(d.importe);
    } else {
        // Letter A needs direct invoicing to a Responsable Inscripto, or a monotributista receiver
        // from the start date on, whatever the operation. E.g. Intermediario to a Responsable
        // Inscripto dated 20240101 gives B; to a monotributista on that date, A.
        const bool letraA = (directa && esResponsableInscripto(r.condicionIVA)) ||
                            (d.fecha >= kInicioMonotributoA && esMonotributista(r.condicionIVA));
        c.tipo = letraA ? (recibo ? afip::ReciboA : afip::FacturaA) : (recibo ? afip::ReciboB : afip::FacturaB);
        c.llenarImportesFacturaAB(esExento(d.operacion), d.importe);
    }
    // setMoneda runs first because the rate test below reads c.moneda.
    c.setMoneda(d.monedaContrato);
    // Pesos always get rate 1, whatever d.cotizacion holds.
    c.monedaCotizacion = c.moneda == afip::kMonedaPesos ? 1 : d.cotizacion;
    return c;
}

QString AgregarOpcionales4004(TComprobanteE &c, const PropietarioFE &p1, const PropietarioFE &p2,
                              const QList<PropietarioFE> &otros)
{
    QString locadores;
    // Appended once, before any owner.
    c.opcionales.append({QStringLiteral("17"), QStringLiteral("1")});
    auto agregar = [&](const PropietarioFE &p) {
        const QString digitos = SoloDigitos(p.cuit);
        c.opcionales.append({QStringLiteral("1801"), digitos});
        c.opcionales.append({QStringLiteral("1802"), p.nombreCompleto()});
        // Each owner ends with ", ", so the returned text keeps a trailing separator.
        locadores += QStringLiteral("CUIT ") + digitos + QStringLiteral(" - ") + p.nombreCompleto() + QStringLiteral(", ");
    };
    // Owner 1 needs only a name.
    if (!p1.nombreCompleto().isEmpty())
        agregar(p1);
    if (!p2.nombreCompleto().isEmpty() && !SoloDigitos(p2.cuit).isEmpty())
        agregar(p2);
    // Owners go in order 1, 2, then the rest, each owner's "1801" and "1802" pair kept adjacent.
    for (const PropietarioFE &p : otros)
        if (!p.nombreCompleto().isEmpty() && !SoloDigitos(p.cuit).isEmpty())
            agregar(p);
    return locadores;
}

QString textoAdicional4004(const QString &locadores)
{
    // locadores is appended as given, trailing separator included.
    return QStringLiteral("RG 4004 - Alquiler de Inmuebles con destino casa-habitación - Tipo de Facturación: A "
                          "través de Intermediario - Locadores: ") +
           locadores;
}

}  // namespace tenvora
