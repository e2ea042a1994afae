#pragma once

#include "invoicing/comprobantee.h"

#include "core/basedatos.h"

#include <QList>

#include <optional>

namespace tenvora {

class BaseDatos;

// Filters of the voucher finders: each one applies when it is 1 or more.
struct FiltroComprobantes {
    qint64 id = 0;
    qint64 numero = 0;
    int tipo = 0;
    int puntoDeVenta = 0;
    qint64 idcontrato = 0;
    qint64 idliquidacion = 0;
    qint64 idComprobanteAsociado = 0;
};

// The filters of the "Comprobantes Electrónicos" list. Point of sale,
// number and the two documents match when they contain the typed text; the
// dates (dd/mm/yyyy) bound the issue date each on its own, and only when
// complete.
struct FiltroListaComprobantes {
    QString puntoDeVenta;
    QString numero;
    int tipo = 0;
    QString desde;
    QString hasta;
    QString cuitEmisor;
    QString cuitCliente;
    qint64 idcontrato = 0;
    qint64 idliquidacion = 0;
    bool todos = false;  // rejected ones too
};

// "Comprobante ONLINE" and the voucher summary: one "Title: value" line each.
QString resumenComprobante(const TComprobanteE &comprobante);

// Storage of vouchers: comprobante_fe and comprobante_datosopcionales_fe.
// A voucher is inserted before its CAE is asked for, then updated with the
// result and then with its file; rows are never deleted.
class ComprobantesFE {
public:
    explicit ComprobantesFE(BaseDatos &db) : m_db(db) {}

    // Inserts the row without the CAE columns and its optional data; sets id.
    void guardarComprobante(TComprobanteE &comprobante);
    // cae and cae_resultado; cae_vencimiento only when approved.
    void guardarResultadoCAE(const TComprobanteE &comprobante);
    void guardarArchivoComprobante(const TComprobanteE &comprobante);

    // Approved vouchers matching the filter, by id, with their optional data.
    QList<TComprobanteE> buscarComprobantesAprobados(const FiltroComprobantes &filtro);
    // The first voucher matching the filter, approved or not.
    std::optional<TComprobanteE> buscarComprobante(const FiltroComprobantes &filtro);
    std::optional<TComprobanteE> comprobantePorId(qint64 id) { return buscarComprobante({.id = id}); }
    // The approved voucher of that type and point of sale with the highest id.
    std::optional<TComprobanteE> ultimoComprobantePuntoVenta(int tipo, int puntoDeVenta);
    // The list's rows, newest first, each with its optional data.
    QList<TComprobanteE> listar(const FiltroListaComprobantes &filtro);
    // The issuer CUIT of the contract's latest approved voucher, or empty.
    QString emisorUltimoComprobanteContrato(qint64 idcontrato);

    // "Ver XML asociados": every exchange logged for the voucher; the message
    // "No hay comprobantes XML asociados en la DB" when there is none.
    QString xmlAsociados(qint64 idcomprobante);

private:
    QList<TComprobanteE> buscar(const FiltroComprobantes &filtro, bool soloAprobados, const QString &orden, int limite);
    QList<TComprobanteE> leer(const QString &sql, const Parametros &parametros);
    BaseDatos &m_db;
};

}  // namespace tenvora
