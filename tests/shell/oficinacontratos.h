#pragma once

#include "core/basedatos.h"
#include "support/oficinaprueba.h"

#include <QString>

namespace tenvora::prueba {

// What a contract of the contract-list tests needs; ids 0 are left empty.
struct DatosContrato {
    QString carpeta = QStringLiteral("1");
    qint64 idinmueble = 0;
    qint64 idinquilino = 0;
    qint64 idinquilino2 = 0;
    qint64 idgarante1 = 0;
    qint64 idgarante2 = 0;
    QString comienzo = QStringLiteral("20240101");
    QString vencimiento = QStringLiteral("20251231");
    QString resicion;
    QString diaVencimiento = QStringLiteral("10");
    int alquiler = 100000;
    int usaIcl = 0;
};

// A current office with people, properties, contracts and settlement rows written directly.
class OficinaContratos {
public:
    OficinaContratos() : oficina(OficinaPrueba::Base::Actual) {}
    BaseDatos &db() { return oficina.db(); }

    qint64 persona(int tipo, const QString &nombre, const QString &apellido, const QString &telefono = {},
                   const QString &cuit = {})
    {
        return db().insertar(QStringLiteral("INSERT INTO personas (idtipopersona, nombre, apellido, telefono_1, apodo)"
                                            " VALUES (:t, :n, :a, :tel, :cuit)"),
                             {{QStringLiteral(":t"), tipo},
                              {QStringLiteral(":n"), nombre},
                              {QStringLiteral(":a"), apellido},
                              {QStringLiteral(":tel"), telefono},
                              {QStringLiteral(":cuit"), cuit}});
    }

    qint64 inmueble(const QString &calle, const QString &numero, qint64 propietario = 0, qint64 propietario2 = 0,
                    const QString &piso = {}, const QString &depto = {})
    {
        return db().insertar(QStringLiteral("INSERT INTO inmuebles (calle, numero, piso, depto, idpropietario,"
                                            " idpropietario2) VALUES (:c, :n, :p, :d, :p1, :p2)"),
                             {{QStringLiteral(":c"), calle},
                              {QStringLiteral(":n"), numero},
                              {QStringLiteral(":p"), piso},
                              {QStringLiteral(":d"), depto},
                              {QStringLiteral(":p1"), propietario},
                              {QStringLiteral(":p2"), propietario2}});
    }

    // A contract on a fresh property and tenant unless the data names them.
    qint64 contrato(DatosContrato d = {})
    {
        if (!d.idinmueble)
            d.idinmueble = inmueble(QStringLiteral("Calle"), QStringLiteral("1"));
        if (!d.idinquilino)
            d.idinquilino = persona(2, QStringLiteral("Ana"), QStringLiteral("Inquilina"));
        const qint64 id = db().insertar(
            QStringLiteral("INSERT INTO contratos (codigo_interno, idinmueble, idinquilino, idinquilino2, idgarante1,"
                           " idgarante2, fecha_comienzo, fecha_vencimiento, fecha_resicion, dia_vencimiento_pago,"
                           " monto_admin, tipo_monto_admin, usa_icl, moneda_simbolo) VALUES (:carpeta, :inm, :inq,"
                           " :inq2, :g1, :g2, :com, :ven, :res, :dia, 5, 0, :icl, '$')"),
            {{QStringLiteral(":carpeta"), d.carpeta},
             {QStringLiteral(":inm"), d.idinmueble},
             {QStringLiteral(":inq"), d.idinquilino},
             {QStringLiteral(":inq2"), d.idinquilino2},
             {QStringLiteral(":g1"), d.idgarante1},
             {QStringLiteral(":g2"), d.idgarante2},
             {QStringLiteral(":com"), d.comienzo},
             {QStringLiteral(":ven"), d.vencimiento},
             {QStringLiteral(":res"), d.resicion},
             {QStringLiteral(":dia"), d.diaVencimiento},
             {QStringLiteral(":icl"), d.usaIcl}});
        if (d.alquiler > 0)
            db().insertar(QStringLiteral("INSERT INTO precios_alquiler (idcontrato, cuota_desde, cuota_hasta,"
                                         " monto_alquiler, monto_inicial, descuentos) VALUES (:c, 1, 999, :p, :p, 0)"),
                          {{QStringLiteral(":c"), id}, {QStringLiteral(":p"), d.alquiler}});
        return id;
    }

    // One settlement row of a month with the amounts that decide its payment state.
    qint64 liquidacion(qint64 idcontrato, const QString &mes, double alquiler, double pagado, double punitorios = 0,
                       double adicionales = 0, double descuentos = 0)
    {
        return db().insertar(QStringLiteral("INSERT INTO liquidaciones (idcontrato, cuota, mes_pago, monto_alquiler,"
                                            " punitorios, adicionales, descuentos, monto_pagado) VALUES (:c, 1, :m,"
                                            " :a, :p, :ad, :d, :pag)"),
                             {{QStringLiteral(":c"), idcontrato},
                              {QStringLiteral(":m"), mes},
                              {QStringLiteral(":a"), alquiler},
                              {QStringLiteral(":p"), punitorios},
                              {QStringLiteral(":ad"), adicionales},
                              {QStringLiteral(":d"), descuentos},
                              {QStringLiteral(":pag"), pagado}});
    }

    OficinaPrueba oficina;
};

}  // namespace tenvora::prueba
