#pragma once

#include "core/configuracionlocal.h"
#include "documents/configuracionrecibos.h"
#include "documents/plantillasrecibo.h"
#include "settlements/oficinapagos.h"

#include <QDir>
#include <QFile>

namespace tenvora::prueba {

// An office that prints receipts: an owner and a tenant of a property in
// Av. Córdoba 1234, the pre-made templates in tenvora.ini, the receipt
// counter at 41 and today fixed at 15/04/2024 (from OficinaPagos).
class OficinaRecibos : public OficinaPagos {
public:
    OficinaRecibos() : config(oficina.ruta(QStringLiteral("tenvora.ini")))
    {
        propietario = persona(1, "María", "Fernández", "27203334445", "Lavalle 500", "CABA", "");
        inquilino = persona(2, "Íñigo", "Peña", "20301112229", "Paraguay 800", "Rosario", "Responsable Inscripto");
        inmueble = db().insertar(QStringLiteral("INSERT INTO inmuebles (idpropietario, idpropietario2, calle, numero, piso,"
                                                " depto, localidad) VALUES (:p, 0, 'Av. Córdoba', 1234, '3', 'B', 'CABA')"),
                                 {{QStringLiteral(":p"), propietario}});
        db().ejecutar(QStringLiteral("UPDATE configuracion SET recibo_numero = 41"));
        for (const DescripcionPlantilla &d : DescripcionesPlantillas())
            GuardarPlantilla(config, d.plantilla, TextoPrearmado(d.plantilla));
        config.fijarTexto(claveini::NombreEmpresa, QStringLiteral("Inmobiliaria Sur"));
        config.fijarTexto(claveini::Localidad, QStringLiteral("Buenos Aires"));
    }

    qint64 persona(int tipo, const char *nombre, const char *apellido, const char *cuit, const char *direccion,
                   const char *ciudad, const char *iva)
    {
        return db().insertar(QStringLiteral("INSERT INTO personas (idtipopersona, nombre, apellido, dni, apodo, direccion,"
                                            " ciudad, condicion_iva) VALUES (:t, :n, :a, '30111222', :c, :d, :ci, :i)"),
                             {{QStringLiteral(":t"), tipo},
                              {QStringLiteral(":n"), QString::fromUtf8(nombre)},
                              {QStringLiteral(":a"), QString::fromUtf8(apellido)},
                              {QStringLiteral(":c"), QString::fromUtf8(cuit)},
                              {QStringLiteral(":d"), QString::fromUtf8(direccion)},
                              {QStringLiteral(":ci"), QString::fromUtf8(ciudad)},
                              {QStringLiteral(":i"), QString::fromUtf8(iva)}});
    }

    // The worked example's contract (rent 100000, 5 % commission with
    // invoice A) on this office's property and tenant, with the receipt kinds given.
    qint64 contratoRecibos(int tipoInquilino, int tipoPropietario, const TerminosContrato &t = {})
    {
        const qint64 id = contrato(t);
        db().ejecutar(QStringLiteral("UPDATE contratos SET idinmueble = :i, idinquilino = :q, tipo_recibo_inquilino = :ti,"
                                     " tipo_recibo_propietario = :tp, codigo_interno = :c WHERE id = :id"),
                      {{QStringLiteral(":i"), inmueble},
                       {QStringLiteral(":q"), inquilino},
                       {QStringLiteral(":ti"), tipoInquilino},
                       {QStringLiteral(":tp"), tipoPropietario},
                       {QStringLiteral(":c"), QString::number(id)},
                       {QStringLiteral(":id"), id}});
        return id;
    }

    // A tax bill of the row in that state.
    qint64 tasa(qint64 idliquidacion, int tipo, double importe, int estado)
    {
        return db().insertar(QStringLiteral("INSERT INTO tasas (idtipotasa, idliquidacion, monto, fecha_vencimiento, estado)"
                                            " VALUES (:t, :l, :m, '20240420', :e)"),
                             {{QStringLiteral(":t"), tipo},
                              {QStringLiteral(":l"), idliquidacion},
                              {QStringLiteral(":m"), importe},
                              {QStringLiteral(":e"), estado}});
    }

    QString dato(qint64 idliquidacion, const char *nombre)
    {
        return columna(idliquidacion, QString::fromLatin1(nombre)).toString();
    }

    ConfiguracionRecibos recursos() { return ConfiguracionRecibos::cargar(db(), config); }

    // The PDF copies written so far, relative to the office folder.
    QStringList pdfs()
    {
        QStringList lista;
        QDir carpeta(oficina.ruta(QStringLiteral("recibos/2024")));
        for (const QString &nombre : carpeta.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
            lista << QStringLiteral("recibos/2024/") + nombre;
        return lista;
    }

    ConfiguracionLocal config;
    qint64 propietario = 0;
    qint64 inquilino = 0;
    qint64 inmueble = 0;
};

}  // namespace tenvora::prueba
