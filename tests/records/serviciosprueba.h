#pragma once

#include "core/basedatos.h"
#include "support/oficinaprueba.h"

#include <QString>

namespace tenvora::prueba {

// A current-schema office with the few rows the services and taxes need:
// people, properties, contracts, settlements and bills.
class OficinaServicios {
public:
    OficinaServicios() : oficina(OficinaPrueba::Base::Actual) {}

    BaseDatos &db() { return oficina.db(); }

    qint64 persona(const QString &apellido, const QString &nombre, const QString &telefono = {}, int tipo = 2)
    {
        return db().insertar(QStringLiteral("INSERT INTO personas (idtipopersona, apellido, nombre, telefono_1)"
                                            " VALUES (:tipo, :apellido, :nombre, :telefono)"),
                             {{QStringLiteral(":tipo"), tipo},
                              {QStringLiteral(":apellido"), apellido},
                              {QStringLiteral(":nombre"), nombre},
                              {QStringLiteral(":telefono"), telefono}});
    }

    qint64 inmueble(qint64 idpropietario, const QString &calle, const QString &numero, const QString &piso = {},
                    const QString &depto = {})
    {
        return db().insertar(QStringLiteral("INSERT INTO inmuebles (idpropietario, calle, numero, piso, depto)"
                                            " VALUES (:p, :calle, :numero, :piso, :depto)"),
                             {{QStringLiteral(":p"), idpropietario},
                              {QStringLiteral(":calle"), calle},
                              {QStringLiteral(":numero"), numero},
                              {QStringLiteral(":piso"), piso},
                              {QStringLiteral(":depto"), depto}});
    }

    qint64 contrato(const QString &carpeta, qint64 idinmueble, qint64 idinquilino, const QString &simbolo = QStringLiteral("$"),
                    const QString &codigo2 = {})
    {
        return db().insertar(
            QStringLiteral("INSERT INTO contratos (codigo_interno, codigo_interno_2, idinmueble, idinquilino,"
                           " fecha_comienzo, fecha_vencimiento, moneda_simbolo)"
                           " VALUES (:c, :c2, :i, :q, '20240101', '20261231', :s)"),
            {{QStringLiteral(":c"), carpeta},
             {QStringLiteral(":c2"), codigo2},
             {QStringLiteral(":i"), idinmueble},
             {QStringLiteral(":q"), idinquilino},
             {QStringLiteral(":s"), simbolo}});
    }

    qint64 liquidacion(qint64 idcontrato, const QString &mesPago)
    {
        return db().insertar(QStringLiteral("INSERT INTO liquidaciones (idcontrato, cuota, monto_alquiler, mes_pago)"
                                            " VALUES (:c, 1, 100000, :m)"),
                             {{QStringLiteral(":c"), idcontrato}, {QStringLiteral(":m"), mesPago}});
    }

    qint64 tasa(qint64 idliquidacion, int tipo, int estado, double monto = 0, const QString &vencimiento = {},
                const QString &nota = {})
    {
        return db().insertar(QStringLiteral("INSERT INTO tasas (idtipotasa, idliquidacion, monto, fecha_vencimiento,"
                                            " presentada, entregada, estado, nota)"
                                            " VALUES (:t, :l, :m, :v, 0, 0, :e, :n)"),
                             {{QStringLiteral(":t"), tipo},
                              {QStringLiteral(":l"), idliquidacion},
                              {QStringLiteral(":m"), monto},
                              {QStringLiteral(":v"), vencimiento},
                              {QStringLiteral(":e"), estado},
                              {QStringLiteral(":n"), nota}});
    }

    int contar(const QString &tabla)
    {
        return db().valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).toInt();
    }

    OficinaPrueba oficina;
};

}  // namespace tenvora::prueba
