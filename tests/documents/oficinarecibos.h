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
    OficinaRecibos() : config(ruta(QStringLiteral("tenvora.ini")))
    {
        propietario = persona(1, "María", "Fernández", "27203334445", "Lavalle 500", "CABA", "");
        inquilino = persona(2, "Íñigo", "Peña", "20301112229", "Paraguay 800", "Rosario", "Responsable Inscripto");
        inmueble = DatosPrueba::inmueble({.propietario = propietario, .calle = "Av. Córdoba", .numero = "1234",
                                          .piso = "3", .depto = "B", .localidad = "CABA"});
        db().ejecutar(QStringLiteral("UPDATE configuracion SET recibo_numero = 41"));
        for (const DescripcionPlantilla &d : DescripcionesPlantillas())
            GuardarPlantilla(config, d.plantilla, TextoPrearmado(d.plantilla));
        config.fijarTexto(claveini::NombreEmpresa, QStringLiteral("Inmobiliaria Sur"));
        config.fijarTexto(claveini::Localidad, QStringLiteral("Buenos Aires"));
    }

    qint64 persona(int tipo, const char *nombre, const char *apellido, const char *cuit, const char *direccion,
                   const char *ciudad, const char *iva)
    {
        return DatosPrueba::persona({.tipo = tipo,
                                     .apellido = QString::fromUtf8(apellido),
                                     .nombre = QString::fromUtf8(nombre),
                                     .dni = QStringLiteral("30111222"),
                                     .cuit = QString::fromUtf8(cuit),
                                     .condicionIva = QString::fromUtf8(iva),
                                     .direccion = QString::fromUtf8(direccion),
                                     .ciudad = QString::fromUtf8(ciudad)});
    }

    // The worked example's contract (rent 100000, 5 % commission with
    // invoice A) on this office's property and tenant, with the receipt kinds given.
    qint64 contratoRecibos(int tipoInquilino, int tipoPropietario, ContratoPrueba c = {})
    {
        c.inmueble = inmueble;
        c.inquilino = inquilino;
        c.tipoReciboInquilino = tipoInquilino;
        c.tipoReciboPropietario = tipoPropietario;
        const qint64 id = contrato(c);
        db().ejecutar(QStringLiteral("UPDATE contratos SET codigo_interno = :c WHERE id = :id"),
                      {{QStringLiteral(":c"), QString::number(id)}, {QStringLiteral(":id"), id}});
        return id;
    }

    // A tax bill of the row in that state, due on 20/04/2024.
    qint64 factura(qint64 idliquidacion, int tipo, double importe, int estado)
    {
        return tasa(idliquidacion, tipo, estado, importe, QStringLiteral("20240420"));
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
        QDir carpeta(ruta(QStringLiteral("recibos/2024")));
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
