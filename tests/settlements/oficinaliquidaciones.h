/*
 * Supplies the fixtures that settlement tests share: an amount parser, a yyyymmdd date reader, a
 * struct of contract terms, and a class that owns a current-schema office and inserts rows into
 * it. contrato writes one contracts row from TerminosContrato and, through rango, its rent range.
 * servicio and liquidacion add services and settlement rows to a contract id the caller already
 * has. pago fills a TLiquidacion with fixed terms before handing it to liquidacion. Every insert
 * goes through db(), so all rows land in the one office the class owns.
 */
#pragma once

#include "core/basedatos.h"
#include "settlements/liquidacion.h"
#include "support/oficinaprueba.h"

#include <QDate>
#include <QString>

namespace tenvora::prueba {

// Dereferences Monto::desdeTexto's result with no check, so the text must be an amount it accepts,
// such as "100000" or "0.5".
inline Monto monto(const char *texto)
{
    return *Monto::desdeTexto(QString::fromLatin1(texto));
}

// A stored date yyyymmdd as a calendar date.
inline QDate fecha(const char *aaaammdd)
{
    // Text that doesn't match yyyyMMdd gives an invalid QDate, as QDate::fromString does.
    return QDate::fromString(QString::fromLatin1(aaaammdd), QStringLiteral("yyyyMMdd"));
}

// Terms of a test contract; the defaults are those of the office's worked
// example: day 1 start, due on the 10th, 5 % commission with invoice A,
// 0.5 % daily interest.
struct TerminosContrato {
    QString comienzo = QStringLiteral("20240101");
    QString vencimiento = QStringLiteral("20251231");
    QString resicion;
    QString diaVencimiento = QStringLiteral("10");
    // montoAdmin and montoPunitorios are bound as doubles, so 5 and 0.5 reach the row as numbers,
    // not text.
    double montoAdmin = 5;
    int tipoMontoAdmin = 0;
    int tipoFactura = 1;
    double montoPunitorios = 0.5;
    int tipoMontoPunitorios = 0;
    int pagoAsegurado = 0;
    QString simbolo = QStringLiteral("$");
};

// A current-schema office with the contracts, rent ranges, services and
// settlement rows a settlement test needs.
class OficinaLiquidaciones {
public:
    // Opens the office on the current schema. db() returns its database to every helper below.
    OficinaLiquidaciones() : oficina(OficinaPrueba::Base::Actual) {}

    BaseDatos &db() { return oficina.db(); }

    // Returns the new contract id. Property, tenant and internal code are fixed at 1, 1 and '1',
    // whatever t holds. With the defaults, contrato() writes one range covering installments 1 to
    // 24 at 100000. An alquiler of 0 or less skips the range, leaving the contract with no rent
    // price.
    qint64 contrato(const TerminosContrato &t = {}, int alquiler = 100000, int cuotas = 24)
    {
        const qint64 id = db().insertar(
            QStringLiteral("INSERT INTO contratos (codigo_interno, idinmueble, idinquilino, fecha_comienzo,"
                           " fecha_vencimiento, fecha_resicion, dia_vencimiento_pago, monto_admin, tipo_monto_admin,"
                           " tipo_factura_honorarios, monto_punitorios, tipo_monto_punitorios, pago_asegurado,"
                           " moneda_simbolo) VALUES ('1', 1, 1, :comienzo, :vencimiento, :resicion, :dia, :admin,"
                           " :tipoAdmin, :factura, :pun, :tipoPun, :asegurado, :simbolo)"),
            {{QStringLiteral(":comienzo"), t.comienzo},
             {QStringLiteral(":vencimiento"), t.vencimiento},
             {QStringLiteral(":resicion"), t.resicion},
             {QStringLiteral(":dia"), t.diaVencimiento},
             {QStringLiteral(":admin"), t.montoAdmin},
             {QStringLiteral(":tipoAdmin"), t.tipoMontoAdmin},
             {QStringLiteral(":factura"), t.tipoFactura},
             {QStringLiteral(":pun"), t.montoPunitorios},
             {QStringLiteral(":tipoPun"), t.tipoMontoPunitorios},
             {QStringLiteral(":asegurado"), t.pagoAsegurado},
             {QStringLiteral(":simbolo"), t.simbolo}});
        if (alquiler > 0)
            rango(id, 1, cuotas, alquiler);
        return id;
    }

    // Both monto_alquiler and monto_inicial take precio, and descuentos is 0. For example,
    // rango(id, 1, 24, 100000) prices installments 1 through 24 at 100000.
    void rango(qint64 idcontrato, int desde, int hasta, int precio)
    {
        db().insertar(QStringLiteral("INSERT INTO precios_alquiler (idcontrato, cuota_desde, cuota_hasta, monto_alquiler,"
                                     " monto_inicial, descuentos) VALUES (:c, :d, :h, :p, :p, 0)"),
                      {{QStringLiteral(":c"), idcontrato},
                       {QStringLiteral(":d"), desde},
                       {QStringLiteral(":h"), hasta},
                       {QStringLiteral(":p"), precio}});
    }

    // descontar is stored as 1 or 0 in aplicar_descuento_propietario, and estado defaults to 1.
    // mes is a month number, so 4 means April.
    void servicio(qint64 idcontrato, int idtasa, int mes, double importe, const QString &detalle, bool descontar,
                  int estado = 1)
    {
        db().insertar(QStringLiteral("INSERT INTO servicios_contrato (idcontrato, idtasa, mes, monto, detalle, estado,"
                                     " aplicar_descuento_propietario) VALUES (:c, :t, :m, :monto, :d, :e, :a)"),
                      {{QStringLiteral(":c"), idcontrato},
                       {QStringLiteral(":t"), idtasa},
                       {QStringLiteral(":m"), mes},
                       {QStringLiteral(":monto"), importe},
                       {QStringLiteral(":d"), detalle},
                       {QStringLiteral(":e"), estado},
                       {QStringLiteral(":a"), descontar ? 1 : 0}});
    }

    // A settlement row as the payment dialog writes it.
    qint64 liquidacion(const TLiquidacion &l)
    {
        // Returns the inserted id. monto_resta is always written as 0, and both timestamp columns
        // take the database's CURRENT_TIMESTAMP. Monto fields are written through aDouble, enum
        // fields through CodigoGuardado, and pago_asegurado as 1 or 0. The tenant discount column
        // descuentos comes from descuentos_inquilino.
        return db().insertar(
            QStringLiteral(
                "INSERT INTO liquidaciones (idcontrato, cuota, monto_alquiler, punitorios, monto_pagado, monto_resta,"
                " mes_pago, fecha_alta, fecha_modificacion, fecha_liquidacion, notas, adicionales, descuentos,"
                " monto_admin, monto_punitorios, tipo_monto_admin, tipo_monto_punitorios, notas_propietario,"
                " adicionales_propietario, descuentos_propietario, fecha_liquidacion_propietario, honorarios,"
                " notas_internas, pago_asegurado, tipo_factura_honorarios, notas_inquilino_manual,"
                " notas_inquilino_auto, notas_propietario_manual, notas_propietario_auto, fechahora_modificacion,"
                " fechahora_creacion, fecha_vencimiento_liquidacion) VALUES (:idcontrato, :cuota, :alquiler, :pun,"
                " :pagado, 0, :mes, :alta, :modif, :fliq, :notas, :adic, :desc, :admin, :mpun, :tadmin, :tpun,"
                " :notasprop, :adicprop, :descprop, :fliqprop, :honorarios, :internas, :asegurado, :factura, :nim,"
                " :nia, :npm, :npa, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, :vence)"),
            {{QStringLiteral(":idcontrato"), l.idcontrato},
             {QStringLiteral(":cuota"), l.cuota},
             {QStringLiteral(":alquiler"), l.monto_alquiler.aDouble()},
             {QStringLiteral(":pun"), l.punitorios.aDouble()},
             {QStringLiteral(":pagado"), l.monto_pagado.aDouble()},
             {QStringLiteral(":mes"), l.mes_pago},
             {QStringLiteral(":alta"), l.fecha_alta},
             {QStringLiteral(":modif"), l.fecha_modificacion},
             {QStringLiteral(":fliq"), l.fecha_liquidacion},
             {QStringLiteral(":notas"), l.notasInquilino},
             {QStringLiteral(":adic"), l.adicionales_inquilino.aDouble()},
             {QStringLiteral(":desc"), l.descuentos_inquilino.aDouble()},
             {QStringLiteral(":admin"), l.monto_admin.aDouble()},
             {QStringLiteral(":mpun"), l.monto_punitorios.aDouble()},
             {QStringLiteral(":tadmin"), CodigoGuardado(l.tipo_monto_admin)},
             {QStringLiteral(":tpun"), CodigoGuardado(l.tipo_monto_punitorios)},
             {QStringLiteral(":notasprop"), l.notasPropietario},
             {QStringLiteral(":adicprop"), l.adicionales_propietario.aDouble()},
             {QStringLiteral(":descprop"), l.descuentos_propietario.aDouble()},
             {QStringLiteral(":fliqprop"), l.fecha_liquidacion_propietario},
             {QStringLiteral(":honorarios"), l.honorarios.aDouble()},
             {QStringLiteral(":internas"), l.notasInternas},
             {QStringLiteral(":asegurado"), l.pago_asegurado ? 1 : 0},
             {QStringLiteral(":factura"), CodigoGuardado(l.tipo_factura_honorarios)},
             {QStringLiteral(":nim"), l.notasInquilinoManual},
             {QStringLiteral(":nia"), l.notasInquilinoAuto},
             {QStringLiteral(":npm"), l.notasPropietarioManual},
             {QStringLiteral(":npa"), l.notasPropietarioAuto},
             {QStringLiteral(":vence"), l.fecha_vencimiento_liquidacion}});
    }

    // A month's row with the contract's worked-example terms.
    qint64 pago(qint64 idcontrato, const QString &mes, int cuota, const char *alquiler, const char *pagado,
                const char *adicionales = "0", const char *punitorios = "0")
    {
        // The terms are fixed here rather than read from the contract: 5 commission, 0.5 interest
        // and invoice A, whatever the contract row holds. honorarios and tipo_monto_admin keep
        // TLiquidacion's defaults.
        TLiquidacion l;
        l.idcontrato = idcontrato;
        l.mes_pago = mes;
        l.cuota = cuota;
        l.monto_alquiler = monto(alquiler);
        l.monto_pagado = monto(pagado);
        l.adicionales_inquilino = monto(adicionales);
        l.punitorios = monto(punitorios);
        l.monto_admin = monto("5");
        l.monto_punitorios = monto("0.5");
        l.tipo_factura_honorarios = TipoFactura::A;
        // The dates derive from mes. For 202404 the row is entered and settled on 20240415 and
        // falls due on 20240410, five days earlier.
        l.fecha_alta = l.fecha_modificacion = mes + QStringLiteral("15");
        l.fecha_liquidacion = mes + QStringLiteral("15");
        l.fecha_vencimiento_liquidacion = mes + QStringLiteral("10");
        return liquidacion(l);
    }

    // Runs sql as given, without parameters. A null or non-numeric result reads as 0 through
    // QVariant::toInt.
    int contar(const QString &sql)
    {
        return db().valor(sql).toInt();
    }

    // Owns the office file that every row the helpers insert is written to.
    OficinaPrueba oficina;
};

}  // namespace tenvora::prueba
