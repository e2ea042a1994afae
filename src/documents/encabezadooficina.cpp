/*
 * Builds the office's report header: the office logo and general letterhead with the given title
 * and subtitle. For printing, it also reads this workstation's left and top margins from local
 * settings.
 */
#include "documents/encabezadooficina.h"

#include "core/basedatos.h"
#include "core/cifrador.h"
#include "core/configuracionlocal.h"
#include "documents/membretes.h"

namespace tenvora {

EncabezadoInforme EncabezadoDeLaOficina(BaseDatos &db, const QString &titulo, const QString &subtitulo)
{
    EncabezadoInforme encabezado;
    encabezado.titulo = titulo;
    encabezado.subtitulo = subtitulo;
    encabezado.logo = EncabezadoInforme::logoDeLaOficina();
    try {
        // An ErrorSql while the letterhead is read resets it, so the header is still returned,
        // only without letterhead.
        encabezado.membrete = Membretes(db, Cifrador::deLaOficina()).documento(Membretes::kGeneral);
    } catch (const ErrorSql &) {
        encabezado.membrete.reset();
    }
    return encabezado;
}

EncabezadoInforme EncabezadoImpresoDeLaOficina(BaseDatos &db, const QString &titulo, const QString &subtitulo)
{
    // Used for both margins whenever local settings hold no value.
    constexpr int kMargenPorDefecto = 10;
    EncabezadoInforme encabezado = EncabezadoDeLaOficina(db, titulo, subtitulo);
    const ConfiguracionLocal ini;
    encabezado.margenIzquierdoMm = ini.margenIzquierdo(kMargenPorDefecto);
    encabezado.margenArribaMm = ini.margenArriba(kMargenPorDefecto);
    return encabezado;
}

}  // namespace tenvora
