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

    // Two tenants' contracts with bills from January to April 2024: folder 21
    // (pesos, second code "SM-3B", San Martín 120 3 B, tenant Pérez, Ana)
    // with ABL, water owed every month and expenses; folder 4 (dollars, Mitre
    // 55, tenant Ruiz, Beto) with water owed every month but February.
    struct ContratosEnDosMonedas {
        qint64 pesos = 0;
        qint64 dolares = 0;
    };
    ContratosEnDosMonedas contratosEnDosMonedas()
    {
        const qint64 dueno = persona(QStringLiteral("Gómez"), QStringLiteral("Luis"), {}, 1);
        const qint64 ana = persona(QStringLiteral("Pérez"), QStringLiteral("Ana"), QStringLiteral("4555-1234"));
        const qint64 beto = persona(QStringLiteral("Ruiz"), QStringLiteral("Beto"), QStringLiteral("15-4433-2211"));
        ContratosEnDosMonedas c;
        c.pesos = contrato(QStringLiteral("21"), inmueble(dueno, QStringLiteral("San Martín"), QStringLiteral("120"),
                                                         QStringLiteral("3"), QStringLiteral("B")),
                           ana, QStringLiteral("$"), QStringLiteral("SM-3B"));
        c.dolares = contrato(QStringLiteral("4"), inmueble(dueno, QStringLiteral("Mitre"), QStringLiteral("55")), beto,
                             QStringLiteral("U$D"));
        for (const char *mes : {"202401", "202402", "202403", "202404"}) {
            const qint64 l1 = liquidacion(c.pesos, QString::fromLatin1(mes));
            const qint64 l2 = liquidacion(c.dolares, QString::fromLatin1(mes));
            const QString vto = QString::fromLatin1(mes) + QStringLiteral("10");
            tasa(l1, 1, mes[5] == '1' ? 4 : 2, 3200.75, vto);
            tasa(l1, 2, 1, 1250.10, vto);
            tasa(l1, 6, 3, 18000, vto);
            tasa(l2, 2, mes[5] == '2' ? 2 : 1, 40.05, vto);
        }
        return c;
    }

    int contar(const QString &tabla)
    {
        return db().valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).toInt();
    }

    OficinaPrueba oficina;
};

}  // namespace tenvora::prueba
