#pragma once

#include "core/configuracionlocal.h"
#include "core/impuestos.h"
#include "documents/plantillasrecibo.h"

#include <QImage>
#include <QString>

#include <map>
#include <memory>

class QTextDocument;

namespace tenvora {

class BaseDatos;

// What receipts read from the workstation's settings and the office: read
// once for a receipt or a whole run of them, so the letterheads are parsed
// and the pictures loaded only once.
struct ConfiguracionRecibos {
    QString nombreInmobiliaria;
    QString localidad;
    TConfiguracionT1 t1;
    double margenIzquierdoMm = 10;
    double margenArribaMm = 10;
    int offsetDuplicado = 0;  // report units between the two copies of a T1 page
    bool soloOriginal = false;
    FechaRecibo fechaT1 = FechaRecibo::FechaPC;
    FechaRecibo fechaT2 = FechaRecibo::FechaPC;
    bool palabraFechaInquilino = true;
    bool palabraFechaPropietario = true;
    int tamanoLetraT2 = 0;  // 0: each printout's own default
    int formatoT2Inquilino = 1;
    PosicionesRecibo posicionesInquilino = kPosicionesReciboPorDefecto;
    PosicionesRecibo posicionesPropietario = kPosicionesReciboPorDefecto;
    QImage logo;
    QImage firma;
    std::shared_ptr<QTextDocument> membreteGeneral;
    std::shared_ptr<QTextDocument> membreteInquilino;
    std::shared_ptr<QTextDocument> membretePropietario;
    bool membreteEspecialInquilino = false;
    bool membreteEspecialPropietario = false;
    bool recuadroInquilino = false;
    bool recuadroPropietario = false;
    TImpuestos impuestos;
    std::map<PlantillaRecibo, QString> plantillas;

    // Everything from tenvora.ini, the configuracion table and the office
    // folder's pictures. A letterhead that cannot be read is left out.
    static ConfiguracionRecibos cargar(BaseDatos &db, const ConfiguracionLocal &config);

    QString plantilla(PlantillaRecibo plantilla) const;
    // The party's special letterhead when switched on, else the general one;
    // an empty document when there is none.
    std::shared_ptr<QTextDocument> membrete(bool propietario) const;
    bool recuadroMembrete(bool propietario) const;
    const PosicionesRecibo &posicionesT2(bool propietario) const;
    bool palabraFecha(bool propietario) const;

    static QString archivoFirma();  // "firma_digital_recibo.bmp" of the office folder
};

}  // namespace tenvora
