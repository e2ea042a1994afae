#pragma once

#include <QList>
#include <QString>

namespace tenvora {

class BaseDatos;
class CredencialesAFIP;

// One CUIT that issues vouchers (a row of emisor_comprobante_fe). The AFIP
// key and certificate stay in the table: CredencialesAFIP writes them out.
class TEmisorComprobanteE {
public:
    qint64 id = 0;
    QString cuit;
    QString razonSocial;
    QString textoAdicional;
    QString domicilio;
    QString ingresosBrutos;
    QString fechaInicioActividades;
    QString condicionIVA;       // "Responsable Inscripto" or "Responsable Monotributo"
    QString puntoDeVenta1;      // "Facturación Directa": the office's own invoices
    QString puntoDeVenta2;      // "Cobro a través de intermediario": rent on behalf of owners
    QString tipoComprobante1;   // "Factura" or "Recibo"
    QString tipoComprobante2;

    QString getCUITConFormato() const;

    // Every issuer in table order.
    static QList<TEmisorComprobanteE> cargarLista(BaseDatos &db);
    // Writes every text column back to the issuer's row, found by its CUIT.
    void guardar(BaseDatos &db) const;
};

// The main window's issuers (listaEmisoresComprobanteE), in table order:
// loaded at start-up and again whenever the settings are accepted.
class ListaEmisoresComprobanteE {
public:
    // CargarListaEmisoresComprobanteE.
    void cargar(BaseDatos &db) { m_emisores = TEmisorComprobanteE::cargarLista(db); }
    const QList<TEmisorComprobanteE> &emisores() const { return m_emisores; }
    // The issuer with exactly that CUIT, or none.
    const TEmisorComprobanteE *getEmisorComprobanteE(const QString &cuit) const;
    const TEmisorComprobanteE *getPrimerEmisorComprobanteE() const;

private:
    QList<TEmisorComprobanteE> m_emisores;
};

// Empty when the issuer is usable, else the first failing check's message.
QString validarDatosEmisor(const TEmisorComprobanteE &emisor);
QString validarEmisor(const TEmisorComprobanteE *emisor, const CredencialesAFIP &credenciales);
QString validarEmisorIntermediario(const TEmisorComprobanteE *emisor, const CredencialesAFIP &credenciales);
QString validarEmisorFacturacionDirecta(const TEmisorComprobanteE *emisor, const CredencialesAFIP &credenciales);

}  // namespace tenvora
