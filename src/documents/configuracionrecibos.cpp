/*
 * Gathers every setting a receipt printout needs into one value that is filled once and then only
 * read. cargar pulls the text and switches from the local settings, the logo and signature
 * pictures, the letterheads and tax names from the database, and one template per known
 * description. The accessors then pick the tenant's or the owner's variant by the propietario
 * flag. The letterheads are parsed once and held by shared_ptr, so every receipt of a run shares
 * the same documents. membrete and recuadroMembrete read the switches set in cargar, so a
 * hand-built value must set those switches to match the documents it holds.
 */
#include "documents/configuracionrecibos.h"

#include "core/basedatos.h"
#include "core/cifrador.h"
#include "core/oficina.h"
#include "documents/informebandas.h"
#include "documents/membretes.h"

#include <QImageReader>
#include <QTextDocument>

namespace tenvora {

namespace {

// "Fecha" goes before the date unless switched off with "0".
bool palabraFechaSalvoCero(const ConfiguracionLocal &config, const char *clave)
{
    // Only the exact text "0" switches the word off; any other text, such as "00" or " 0", keeps
    // it.
    return config.texto({"Recibo-C", clave}) != QLatin1String("0");
}

}  // namespace

QString ConfiguracionRecibos::archivoFirma()
{
    // The name is resolved against the office folder by Oficina::ruta, so the picture moves with
    // the office data.
    return Oficina::ruta(QStringLiteral("firma_digital_recibo.bmp"));
}

ConfiguracionRecibos ConfiguracionRecibos::cargar(BaseDatos &db, const ConfiguracionLocal &config)
{
    ConfiguracionRecibos c;
    c.nombreInmobiliaria = config.texto(claveini::NombreEmpresa);
    c.localidad = config.texto(claveini::Localidad);
    c.t1 = config.configuracionT1();
    c.margenIzquierdoMm = config.margenIzquierdo(10);
    c.margenArribaMm = config.margenArriba(10);
    c.offsetDuplicado = config.entero(claveini::T1DuplicadoOffsetVertical);
    c.soloOriginal = config.interruptor(Interruptor::T1ImprimirSoloOriginal);
    c.fechaT1 = config.fechaReciboT1();
    c.fechaT2 = config.fechaReciboC();
    c.palabraFechaInquilino = palabraFechaSalvoCero(config, "ImprimirPalabraFecha");
    c.palabraFechaPropietario = palabraFechaSalvoCero(config, "ImprimirPalabraFechaPropietario");
    c.tamanoLetraT2 = config.entero(claveini::CTamanoLetraEncabezado);
    c.formatoT2Inquilino = config.formatoInquilinoReciboC();
    // false reads the tenant's positions and true the owner's, the same mapping posicionesT2 uses
    // when it hands them back.
    c.posicionesInquilino = config.posicionesReciboC(false);
    c.posicionesPropietario = config.posicionesReciboC(true);
    c.logo = EncabezadoInforme::logoDeLaOficina();
    // A missing or unreadable file leaves firma a null QImage; encajar in the T1 page then gives
    // an empty size and no signature is drawn.
    c.firma = QImageReader(archivoFirma()).read();
    c.membreteEspecialInquilino = config.interruptor(Interruptor::UsarMembreteInquilino);
    c.membreteEspecialPropietario = config.interruptor(Interruptor::UsarMembretePropietario);
    c.recuadroInquilino = config.interruptor(Interruptor::UsarMembreteInquilinoRecuadro);
    c.recuadroPropietario = config.interruptor(Interruptor::UsarMembretePropietarioRecuadro);
    // The stored letterheads are read through a cipher built from the office's ini settings.
    const Membretes membretes(db, Cifrador::deLaOficina(config.ini()));
    c.membreteGeneral = membretes.documento(Membretes::kGeneral);
    // A special letterhead is only parsed when its switch is on; otherwise its pointer stays null,
    // and membrete never returns it because it falls back to the general one.
    if (c.membreteEspecialInquilino)
        c.membreteInquilino = membretes.documento(Membretes::kInquilino);
    if (c.membreteEspecialPropietario)
        c.membretePropietario = membretes.documento(Membretes::kPropietario);
    c.impuestos = CompletarNombresImpuestos(db);
    // Each description yields one map entry keyed by its PlantillaRecibo; if two descriptions
    // shared a key, the later read would win.
    for (const DescripcionPlantilla &d : DescripcionesPlantillas())
        c.plantillas[d.plantilla] = LeerPlantilla(config, d.plantilla);
    return c;
}

QString ConfiguracionRecibos::plantilla(PlantillaRecibo plantilla) const
{
    const auto it = plantillas.find(plantilla);
    // find rather than operator[] keeps the method const and leaves the map unchanged; a template
    // that was never loaded gives an empty QString.
    return it == plantillas.end() ? QString() : it->second;
}

std::shared_ptr<QTextDocument> ConfiguracionRecibos::membrete(bool propietario) const
{
    // Example: with propietario true and membreteEspecialPropietario off, membreteGeneral is
    // returned even when membretePropietario holds a document.
    if (propietario ? membreteEspecialPropietario : membreteEspecialInquilino)
        return propietario ? membretePropietario : membreteInquilino;
    return membreteGeneral;
}

bool ConfiguracionRecibos::recuadroMembrete(bool propietario) const
{
    // The box follows the special letterhead: recuadroPropietario on with the owner's special
    // letterhead off still gives false.
    if (propietario)
        return membreteEspecialPropietario && recuadroPropietario;
    return membreteEspecialInquilino && recuadroInquilino;
}

const PosicionesRecibo &ConfiguracionRecibos::posicionesT2(bool propietario) const
{
    return propietario ? posicionesPropietario : posicionesInquilino;
}

bool ConfiguracionRecibos::palabraFecha(bool propietario) const
{
    return propietario ? palabraFechaPropietario : palabraFechaInquilino;
}

}  // namespace tenvora
