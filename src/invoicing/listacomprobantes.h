#pragma once

#include "core/tablalista.h"
#include "documents/informebandas.h"
#include "invoicing/comprobantesfe.h"
#include "invoicing/libroiva.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace tenvora {

class ReporteListado;

// "Comprobantes Electrónicos" without its window: the filters as typed, the
// rows of the last query and what the buttons make of exactly those rows
// (CSV, printed report, the sales files).
class ListaComprobantesElectronicos {
public:
    explicit ListaComprobantesElectronicos(BaseDatos &db) : m_db(db) {}

    // The "Tipo de Comprobante:" list: an empty entry, then the texts and
    // their AFIP types.
    struct TipoFiltro {
        QString texto;
        int tipo = 0;
    };
    static const std::vector<TipoFiltro> &tiposFiltro();

    // The list's columns: "Fecha", "Punto Venta", ... "Resultado".
    static const QStringList &titulos();
    static QStringList celdas(const TComprobanteE &comprobante);
    // RG 4004 vouchers are painted light blue (238, 238, 255), the rest white.
    static QRgb colorFila(const TComprobanteE &comprobante);

    FiltroListaComprobantes filtro;

    // "Filtrar Comprobantes".
    void filtrar();
    const QList<TComprobanteE> &comprobantes() const { return m_comprobantes; }
    QString totalRegistros() const;  // "Total Registros: N"

    // The visible rows with the list's columns, for the CSV file.
    TablaLista tabla() const;

    // "Imprimir Reporte": the message that stops it (no rows, more than one
    // issuer CUIT), or the report with the office's header.
    static inline const QString kVariosEmisores = QStringLiteral(
        "El reporte no puede contener más de un CUIT emisor.\rPor favor filtre por un único CUIT emisor.");
    QString motivoSinReporte() const;
    std::unique_ptr<ReporteListado> reporte(EncabezadoInforme encabezado) const;

    // "Generar Archivo Intercambio TXT": what the user is told first (and,
    // with several issuers, warned), then the two files of the visible rows,
    // oldest first.
    static QString avisoLibroIva();
    static inline const QString kAvisoVariosEmisores = QStringLiteral(
        "Atención!\r\nSu sistema Tenvora tiene más de un CUIT emisor autorizado.\r\nAsegurese de haber filtrado por un "
        "único CUIT para generar este archivo.");
    LibroIvaVentas libroIva() const;

private:
    BaseDatos &m_db;
    QList<TComprobanteE> m_comprobantes;
};

}  // namespace tenvora
