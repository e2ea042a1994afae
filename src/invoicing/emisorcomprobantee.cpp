/*
 * Loads, saves, looks up and validates the issuers kept in emisor_comprobante_fe. cargarLista
 * reads every text column as a string. ListaEmisoresComprobanteE keeps that list and hands out
 * pointers into it. The validar functions chain: the point-of-sale checks call validarEmisor,
 * which checks the credential files before the issuer's data. Each returns the first failing
 * message, or an empty string when every check passes.
 */
#include "invoicing/emisorcomprobantee.h"

#include "core/basedatos.h"
#include "core/textos.h"
#include "invoicing/credencialesafip.h"

namespace tenvora {

QString TEmisorComprobanteE::getCUITConFormato() const
{
    return CUITConFormato(cuit);
}

QList<TEmisorComprobanteE> TEmisorComprobanteE::cargarLista(BaseDatos &db)
{
    QList<TEmisorComprobanteE> lista;
    const Filas f = db.consultar(
        QStringLiteral("SELECT id, cuit, razon_social, texto_adicional, domicilio, ingresos_brutos, "
                       "fecha_inicio_actividades, condicion_iva, punto_de_venta, punto_de_venta_2, tipo_comprobante, "
                       "tipo_comprobante_2 FROM emisor_comprobante_fe ORDER BY id"));
    for (int i = 0; i < f.cantidad(); ++i) {
        // Every column other than id is read through toString, so a NULL becomes an empty string
        // and a numeric column becomes text; for example, a punto_de_venta of 3 becomes "3".
        auto texto = [&](const char *columna) { return f.valor(i, QString::fromLatin1(columna)).toString(); };
        TEmisorComprobanteE e;
        e.id = f.valor(i, QStringLiteral("id")).toLongLong();
        e.cuit = texto("cuit");
        e.razonSocial = texto("razon_social");
        e.textoAdicional = texto("texto_adicional");
        e.domicilio = texto("domicilio");
        e.ingresosBrutos = texto("ingresos_brutos");
        e.fechaInicioActividades = texto("fecha_inicio_actividades");
        e.condicionIVA = texto("condicion_iva");
        e.puntoDeVenta1 = texto("punto_de_venta");
        e.puntoDeVenta2 = texto("punto_de_venta_2");
        e.tipoComprobante1 = texto("tipo_comprobante");
        e.tipoComprobante2 = texto("tipo_comprobante_2");
        lista.append(e);
    }
    return lista;
}

void TEmisorComprobanteE::guardar(BaseDatos &db) const
{
    // The row is matched by cuit, which is itself never written. If no row has that CUIT, nothing
    // changes, and id plays no part.
    db.ejecutar(QStringLiteral("UPDATE emisor_comprobante_fe SET razon_social = :rs, texto_adicional = :ta, "
                               "domicilio = :dom, ingresos_brutos = :iibb, fecha_inicio_actividades = :fia, "
                               "condicion_iva = :iva, punto_de_venta = :pv1, punto_de_venta_2 = :pv2, "
                               "tipo_comprobante = :t1, tipo_comprobante_2 = :t2 WHERE cuit = :cuit"),
                {{QStringLiteral(":rs"), razonSocial},
                 {QStringLiteral(":ta"), textoAdicional},
                 {QStringLiteral(":dom"), domicilio},
                 {QStringLiteral(":iibb"), ingresosBrutos},
                 {QStringLiteral(":fia"), fechaInicioActividades},
                 {QStringLiteral(":iva"), condicionIVA},
                 {QStringLiteral(":pv1"), puntoDeVenta1},
                 {QStringLiteral(":pv2"), puntoDeVenta2},
                 {QStringLiteral(":t1"), tipoComprobante1},
                 {QStringLiteral(":t2"), tipoComprobante2},
                 {QStringLiteral(":cuit"), cuit}});
}

const TEmisorComprobanteE *ListaEmisoresComprobanteE::getEmisorComprobanteE(const QString &cuit) const
{
    // The comparison is exact, with no trimming or formatting, so a CUIT written with dashes does
    // not match stored digits. The pointer points into m_emisores and stays valid only until
    // cargar replaces the list.
    for (const TEmisorComprobanteE &e : m_emisores)
        if (e.cuit == cuit)
            return &e;
    return nullptr;
}

const TEmisorComprobanteE *ListaEmisoresComprobanteE::getPrimerEmisorComprobanteE() const
{
    // This pointer also points into m_emisores and is valid only until the next cargar.
    return m_emisores.isEmpty() ? nullptr : &m_emisores.first();
}

QString validarDatosEmisor(const TEmisorComprobanteE &e)
{
    // The checks run in this order and the first failure wins. The CUIT is checked by its length
    // alone.
    if (e.id <= 0)
        return QStringLiteral("Error de validación ID");
    if (e.cuit.size() != 11)
        return QStringLiteral("CUIT de comprobante emisor inválido");
    if (e.razonSocial.isEmpty())
        return QStringLiteral("Razón Social de emisor inválido");
    if (e.domicilio.isEmpty())
        return QStringLiteral("Domicilio de emisor inválido");
    if (e.ingresosBrutos.isEmpty())
        return QStringLiteral("Ingresos Brutos de emisor inválido");
    if (e.fechaInicioActividades.isEmpty())
        return QStringLiteral("Fecha de Incio de Actividades de emisor inválido");
    if (e.condicionIVA.isEmpty())
        return QStringLiteral("Condición frente al IVA de emisor inválido");
    return {};
}

QString validarEmisor(const TEmisorComprobanteE *e, const CredencialesAFIP &credenciales)
{
    if (!e)
        return QStringLiteral("No hay emisor de comprobantes asignado");
    // Credential problems are reported before any data error, so an issuer with missing files
    // shows that message even when its data is also incomplete.
    const QString mensaje = credenciales.verificarCredencialesCUIT(e->cuit);
    return mensaje.isEmpty() ? validarDatosEmisor(*e) : mensaje;
}

namespace {

QString validarPuntoDeVenta(const TEmisorComprobanteE *e, const CredencialesAFIP &credenciales,
                            const QString &puntoDeVenta, const QString &tipo, const QString &nombre)
{
    QString mensaje = validarEmisor(e, credenciales);
    if (!mensaje.isEmpty())
        return mensaje;
    // Blank or "0" after trimming means the point of sale is not configured; for example, " 0 " is
    // rejected.
    if (puntoDeVenta.trimmed().isEmpty() || puntoDeVenta.trimmed() == QLatin1String("0"))
        return QStringLiteral("No configurado el punto de venta para \"%1\"").arg(nombre);
    if (tipo.isEmpty())
        return QStringLiteral("Tipo de Comprobante de emisor inválido");
    return {};
}

}  // namespace

QString validarEmisorIntermediario(const TEmisorComprobanteE *e, const CredencialesAFIP &credenciales)
{
    // For a null issuer, empty texts are passed, and validarEmisor reports the missing issuer
    // before they are looked at.
    return validarPuntoDeVenta(e, credenciales, e ? e->puntoDeVenta2 : QString(), e ? e->tipoComprobante2 : QString(),
                               QStringLiteral("Cobro a través de intermediario"));
}

QString validarEmisorFacturacionDirecta(const TEmisorComprobanteE *e, const CredencialesAFIP &credenciales)
{
    // Runs the same checks on the first point of sale and type. The quoted name in the message
    // tells the user which configuration is missing.
    return validarPuntoDeVenta(e, credenciales, e ? e->puntoDeVenta1 : QString(), e ? e->tipoComprobante1 : QString(),
                               QStringLiteral("Facturación Directa"));
}

}  // namespace tenvora
